#pragma once

#include "game/Engine.h"
#include "game/companion/assist/SorrikRcData.h"

namespace game {

enum class DropReward;

/// Decides when a fed Sorrik helps, for how long and with what coin multiplier. A lost run ends through it, so that
/// his reward comes before the result.
class SorrikAssistManager : public Component {
public:
    static inline Event<> OnActivate;
    /// False when the help was cut short, or there was none.
    static inline Event<bool /*shouldSetPowerups*/> OnDeactivate;

    static Ref<SorrikAssistManager> Instance() { return engine::FindSingleton<SorrikAssistManager>(); }

    void FetchAndConfigure();
    /// Shows a reward without a run.
    void DummyReward() { ShowReward({}); }
    /// Helps started in this run.
    int SorrikAppearedCount() const { return _sorrikAppearedCount; }
    /// Of the latest help, which may be an earlier run's.
    const std::array<DropReward, 3>& DropRewardType() const { return _dropRewardType; }
    std::string GetDropRewardsToString() const;

    /// Helps are scheduled in this run.
    bool isActive = false;
    bool debugDisable = false;
    std::optional<SorrikRcData> sorrikRcData;
    /// The coin multiplier of the latest help.
    int multiplexer = 1;

private:
    /// In seconds.
    struct Bounds {
        float lower, upper;

        float Draw() const;
    };

    void Bind(Binder& scene) override;
    void OnEnable() override { Listen(true); }
    void OnStart() override;
    void OnDisable() override { Listen(false); }
    void Listen(bool listening);
    Routine Configure();

    void Activate();
    void Deactivate();
    void OnGamePaused(bool value);
    void PauseAssist(bool active);
    void OnReviveTimeEnd(Action onComplete);
    void OnDropReward(int index, DropReward reward);
    void OnMainMenu(bool active);
    void OnGameOver();

    void RestartWait();
    Routine Wait();
    void SetWaitTime();
    static void ShowIncomingMessage();
    Routine Help();
    void SetSorrikActiveTime() { _sorrikActiveTime = helpBounds.Draw(); }
    void UpdateMultiplier();
    /// Keeps what is left of a wait for the next run.
    void StopHelping();
    void ShowReward(Action onComplete);
    void LogAnalytics() const;

    Bounds waitBounds{2, 5};
    Bounds helpBounds{10, 10};
    /// Seconds left; empty when the next wait is drawn afresh.
    std::optional<float> _waitTime;
    float _sorrikActiveTime = 0;
    /// Holds a help's count-down, but not a wait's.
    bool _pauseTimer = false;
    RoutineHandle _sorrikSwoop, _waitTimeRoutine;
    int _sorrikAppearedCount = 0;
    std::array<DropReward, 3> _dropRewardType{};
};

} // namespace game
