/*
 * Names the places and power-ups that analytics events mention; there is no behaviour here, but
 * the order of some values matters.
 */
#pragma once

namespace game {

// Analytics events carry these by name.
enum class IapTriggerPoint { ShopScreen, ReviveScreen, PlayerProfile, ResultScreen, DynamicIapPopup };
enum class CoinIncreasedTriggerPoint {
    RewardScreen,
    ResultScreen,
    BundleScreen,
    DynamicPopupIAP,
    ShopScreen,
    ReviveScreen
};
enum class CoinDecreasedTriggerPoint {
    PowerUpUpgradeScreen,
    ProfileScreen,
    ShopScreen,
    DynamicPopupCharacter,
    DynamicPopupPowerup,
    ReviveScreen
};
// The order is a ranking: GameSessionKpi reports the lowest value when the player is in several
// places at once.
enum class GameQuitTriggerPoint {
    BeforeRegistration,
    InTutorial,
    InGamePlay,
    InGameOver,
    InMainMenu,
    InIapProgress,
    InAds
};
enum class PetFeedTriggerPoint { SorrikScreen, ResultScreen, DynamicPopupResult, DynamicPopupHome };
/// Up to `Carpet` the numbers are those of `PowerupType`.
enum class AnalyticsPowerup {
    Fly,
    Shield,
    Magnet,
    DoubleCoins,
    Headstart,
    ShortInvisible,
    ScoreBoost,
    SuperJump,
    Carpet,
    // A value inserted above this one would shift the numbers shared with `PowerupType`.
    Heart,
    Feather,
    CoinBag
};

} // namespace game
