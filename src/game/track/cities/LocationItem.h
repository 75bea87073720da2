#pragma once

#include "game/Engine.h"
#include "game/track/cities/GameplayRoadTheme.h"

namespace engine::ui {
class Text;
}

namespace game {

/// One city's card: what unlocks the city, or, once it is open, a way to choose it.
class LocationItem : public Component {
public:
    /// A card has been chosen.
    static inline Event<GameplayRoadTheme> OnLocationItemClick;

    /// `coinsChanged` runs after the card has spent coins, or a bundle has been bought from it.
    void SetView(bool isIAP, Action coinsChanged);

    GameplayRoadTheme location = GameplayRoadTheme::Jeddah;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void SetPrice();
    void CheckForNotification();
    void LocationClicked(GameplayRoadTheme city);
    void OnSelfItemClick();
    void OnLocationBtnClick();
    void BuyWithCoins();
    void OnBundleClosed(bool bought);
    void BuyInStore();
    void OnRiyadWorldSuccess(bool success);
    void UpdateUnlockLocation();

    Ref<Object> selectedPanel, lockedPanel, unlockNotifyIcon;
    Ref<engine::ui::Text> unLockValueText, riyadhPrice;
    bool IsIAPItem = false;
    Action callback;
};

} // namespace game
