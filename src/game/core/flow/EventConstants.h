/*
 * Names the events by which the game's parts reach each other over one bus, without including each
 * other's headers. Each constant pairs a string with the payload types in its template arguments,
 * and publisher and listener have to agree on both. Signals without a payload only say that
 * something happened; the others carry an amount, a flag, an enum value or a follow-up action. The
 * constants hold no listeners and no state.
 */
#pragma once

#include "engine/events/Bus.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/InputAction.h"

namespace game {

// A declaration is enough here because the payload is a reference; code that calls into the
// notification needs the full class.
class INotification;
// These enums are declared without their values, which keeps their headers out of this widely
// shared one. A scoped enum declared this way has int as its underlying type, so the full
// definitions must keep int too.
enum class AnalyticsPowerup;
enum class GameplayRoadTheme;
enum class PowerupType;

// Counting starts at 1, so SwitchLane is 2 and RollOnGround is 3. A zero-initialized value matches
// none of them.
enum class ActionType { Jump = 1, SwitchLane, RollOnGround };
// Also counted from 1, up to Token as 5; inserting an entry in the middle would shift the numbers
// after it.
enum class CollectionType { Carpet = 1, PowerUp, Lamp, Coin, Token };
/// What one of the three drops of a help was.
enum class DropReward { Powerup, CoinBag };

/// Every event on the application's bus, with its payload.
namespace EventConstants {

// A shorthand for the constants below: the arguments in angle brackets are the payload in order,
// and empty brackets mean there is none.
template <class... Args>
using Name = engine::BusEvent<Args...>;

// The runner.
inline constexpr Name<InputAction> SWIPE{"swipe"};
// Unlike SWIPE, this and SwipeDown carry no InputAction; the direction is in the event itself.
inline constexpr Name<> SwipeUp{"SwipeUp"};
inline constexpr Name<> SwipeDown{"SwipeDown"};
inline constexpr Name<ActionType> ActionPerform{"ActionPerform"};
inline constexpr Name<> LandOnMetroTop{"LandOnMetroTop"};
inline constexpr Name<> DodgeBarrier{"DodgeBarrier"};
inline constexpr Name<> StumbleBarrier{"StumbleBarrier"};
inline constexpr Name<> BumpIntoTrain{"BumpIntoTrain"};
inline constexpr Name<> BumpIntoCar{"BumpIntoCar"};
inline constexpr Name<> FatherCaught{"FatherCaught"};
inline constexpr Name<> REVIVED{"revived"};
inline constexpr Name<> HeadStartUse{"HeadStartUse"};
inline constexpr Name<> UsingMagicCarpet{"UsingMagicCarpet"};
inline constexpr Name<> CarpetCrashed{"CarpetCrashed"};
inline constexpr Name<> CarpetDurationComplete{"CarpetDurationComplete"};
// Started and ended carry the same type, so a listener can tell which power-up a closing event
// belongs to.
inline constexpr Name<PowerupType> DistanceRewardEventPowerUpStarted{"distanceRewardEventPowerUpStarted"};
inline constexpr Name<PowerupType> DistanceRewardEventPowerUpEnded{"distanceRewardEventPowerUpEnded"};
inline constexpr Name<> PointUpdate{"PointUpdate"};

// The track and its pickups.
inline constexpr Name<GameplayRoadTheme> THEME_CHANGED{"ThemeChanged"};
inline constexpr Name<> RoadCellCreated{"roadCellCreated"};
inline constexpr Name<CollectionType> ItemCollected{"ItemCollected"};
// The payload is AnalyticsPowerup, not the PowerupType used above. The two are separate scoped
// enums, and neither converts to the other implicitly.
inline constexpr Name<AnalyticsPowerup> PowerUpCollected{"PowerUpCollected"};
inline constexpr Name<AnalyticsPowerup> MissedPowerUp{"MissedPowerUp"};
// Carries a number, while CoinCollect below is a bare signal, so a listener that needs an amount
// cannot take it from that one.
inline constexpr Name<int> ADD_COIN{"AddCoin"};
inline constexpr Name<> CoinCollect{"CoinCollect"};
inline constexpr Name<> CoinCollectedFromMagnet{"CoinCollectedFromMagnet"};
inline constexpr Name<> LampCollect{"LampCollect"};
inline constexpr Name<> FeatherCollect{"FeatherCollect"};

// The companion.
inline constexpr Name<int> UpdateSorrikMultiplier{"UpdateSorrikMultiplier"};
inline constexpr Name<bool> PauseSorrikAssist{"PauseSorrikAssist"};
inline constexpr Name<> SPAWN_THREE_POWERUPS{"Spawn3Powerups"};
// The slot tells the three drops of one help apart, as the reward alone may be the same for
// several.
inline constexpr Name<int /*slot*/, DropReward> DropRewardType{"DropRewardType"};
inline constexpr Name<> SORRIK_COLLECTED_COIN{"OnSorrikColelctedCoin"};
inline constexpr Name<> SorrikFlyBack{"SorrikFlyBack"};
inline constexpr Name<bool> SorrikFeedTimeEnd{"SorrikFeedTimeEnd"};
inline constexpr Name<> SorrikTutorialComplete{"SorrikTutorialComplete"};

// The course of a run.
inline constexpr Name<> GameplayStarted{"GameplayStarted"};
inline constexpr Name<bool> GAME_PAUSED{"OnGamePaused"};
inline constexpr Name<bool /*open*/> OnReviveScreen{"OnReviveScreen"};
// The payload is an action and not a flag: the listener is handed the step that shows the
// game-over screen.
inline constexpr Name<engine::Action /*showGameOver*/> OnReviveScreenTimeEnd{"OnReviveScreenTimeEnd"};
inline constexpr Name<> GameplayOver{"GameplayOver"};
inline constexpr Name<> SorrikGameOver{"SorrikGameOver"};
inline constexpr Name<> OneGameplayComplete{"OneGameplayComplete"};
inline constexpr Name<> OnMainMenu{"OnMainMenu"};

// Where the player is: true on entering, false on leaving.
inline constexpr Name<bool> BeforeRegistration{"BeforeRegistration"};
inline constexpr Name<bool> InMainMenu{"InMainMenu"};
inline constexpr Name<bool> InTutorial{"InTutorial"};
inline constexpr Name<bool> InGamePlay{"InGamePlay"};
inline constexpr Name<bool> InGameOver{"InGameOver"};
inline constexpr Name<bool> InApp{"InApp"};
inline constexpr Name<bool> InAds{"InAds"};

// Start-up, sign-in and settings.
inline constexpr Name<> FirebaseInit{"FirebaseInit"};
inline constexpr Name<> RemoteConfigFetched{"RemoteConfigFetched"};
inline constexpr Name<> RemoteConfigFetchedOffer{"RemoteConfigFetchedOffer"};
inline constexpr Name<> Registration{"Registration"};
inline constexpr Name<> LogIn{"LogIn"};
inline constexpr Name<int /*1 English, 2 Arabic*/> LanguageChange{"LanguageChange"};

// Missions and events.
inline constexpr Name<> McCtaPressed{"MCCtaPressed"};
inline constexpr Name<> MissionComplete{"MissionComplete"};
inline constexpr Name<> DailyTaskCompleted{"DailyTaskCompleted"};
inline constexpr Name<> ActivateDailyHunt{"ActivateDailyHunt"};
inline constexpr Name<> DeactivateDailyHunt{"DeactivateDailyHunt"};
// The follow-up travels with the event, so whoever raises it need not know which view will run it.
inline constexpr Name<engine::Action /*then*/> ActivateRunEventUI{"ActivateRunEventUI"};

// Purchases and ads.
inline constexpr Name<int /*productIndex*/> PurchaseItem{"PurchaseItem"};
inline constexpr Name<> IapAttempted{"IapAttempted"};
inline constexpr Name<> IapSuccess{"IapSuccess"};
inline constexpr Name<> IapFailure{"IapFailure"};
inline constexpr Name<> ItemsModified{"ItemsModified"};
inline constexpr Name<> PurchasedFeather{"PurchasedFeather"};
inline constexpr Name<> PurchasedCarpet{"PurchasedCarpet"};
inline constexpr Name<int> SpendCoin{"SpendCoin"};
inline constexpr Name<> BoosterUpgrade{"BoosterUpgrade"};
inline constexpr Name<> VipSubscriptionPurchased{"VipSubscriptionPurchased"};
inline constexpr Name<> VipRemoveAds{"VipRemoveAds"};
inline constexpr Name<> AdTap{"AdTap"};
inline constexpr Name<> AdComplete{"AdComplete"};

// Characters.
inline constexpr Name<> CharacterOwned{"CharacterOwned"};
// Ids here start at 1, but CharacterCameraSetPos below takes an index from 0: the character with
// id 3 has index 2. Convert when going from one event to the other.
inline constexpr Name<int /*id, from 1*/> CharacterChange{"CharacterChange"};
inline constexpr Name<bool> CharacterCameraEnable{"CharacterCameraEnable"};
inline constexpr Name<int /*index, from 0*/, GameState> CharacterCameraSetPos{"CharacterCameraSetPos"};
inline constexpr Name<> ShowSpecificCharacter{"ShowSpecificCharacter"};

// The home screen's pop-ups.
inline constexpr Name<INotification&, int /*priority*/, bool /*showNow*/> AddNotification{"AddNotification"};
inline constexpr Name<> ActivateNotificationQueue{"ActivateNotificationQueue"};
inline constexpr Name<> DeactivateNotificationQueue{"DeactivateNotificationQueue"};
inline constexpr Name<engine::Action /*then*/> ActivateDynamicPopUp{"ActivateDynamicPopUp"};
// Carries the shortfall and not the price, together with the action to continue with, unlike the
// bare pop-up signals that follow.
inline constexpr Name<int /*missingCoins*/, engine::Action /*then*/> IapDynamicPopUp{"IapDynamicPopUp"};
inline constexpr Name<> CharacterDynamicPopUp{"CharacterDynamicPopUp"};
inline constexpr Name<> SorrikFeedDynamicPopUp{"SorrikFeedDynamicPopUp"};
inline constexpr Name<> ShopDynamicPopUp{"ShopDynamicPopUp"};

} // namespace EventConstants

} // namespace game
