#pragma once

#include "engine/scene/Template.h"
#include "engine/time/Ease.h"
#include "game/Engine.h"

#include <deque>

namespace game {

class CoinController;
class CoinSetController;
class SorrikController;
class SorrikPowerUpController;

/// Flies a coin swoop: the bird overtakes the runner, picks a set of coins up the road and takes them one by one.
class SorrikCoinCollectionController : public Component {
public:
    static Ref<SorrikCoinCollectionController> GetInstance() {
        return engine::FindSingleton<SorrikCoinCollectionController>();
    }

    /// `onDeactivate` runs when the swoop ends.
    void Activate(Action onDeactivate);
    void Deactivate();
    void Pause() { IsPaused = true; }
    void PauseIfActive();
    /// Starts over from behind the runner.
    void Resume();
    void ResumeIfActive();

    bool isSorrikCoinCollectionActive = false;
    /// The bird has reached the top, and picks or chases coins.
    bool IsSwoopEnabled = false;
    bool IsPaused = false;

    // A taken coin's flight to the HUD's counter. The template is a widget.
    engine::Template CoinTemplate;
    engine::Curve CoinCollectCurve, CoinCollectScaleCurve;
    float CoinCollectTime = 0.6f;

private:
    void Bind(Binder& scene) override;
    void OnUpdate() override;

    void MoveFromPlayerBack();
    void FlyToTop();
    void InitiateCoinSelection();
    static Ref<CoinSetController> GetSelectedCoinSet(float playerSpeedInPercent);
    /// Whether the set has any left.
    bool SelectCoins(const Ref<CoinSetController>& set);
    Routine MoveToFirstCoin(float time);

    Ref<SorrikController> _sorrikController;
    Ref<SorrikPowerUpController> powerUpFlight;
    engine::Template coinCollectTemplate;
    /// Still to be taken, in order.
    std::deque<Ref<CoinController>> _coinControllers;
    Vec3 coinTarget{0};
    bool _startCoinCollection = false;
    Action _onFlyBack;
};

} // namespace game
