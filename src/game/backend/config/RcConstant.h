/*
 * Holds the remote configuration's key texts in one place, so that callers share one spelling. A
 * text must match the key in the fetched values, or the lookup finds nothing.
 */
#pragma once

/// The keys of the remote configuration.
namespace game::RcConstant {

inline constexpr char SorrikFeedTime[] = "sorrik_feed_time";
inline constexpr char DynamicPopUp[] = "dynamic_popups";
inline constexpr char EnvironmentLoop[] = "environment_loop";
inline constexpr char RunEvent[] = "run_event";
inline constexpr char SorrikActivation[] = "sorrik_activation";
inline constexpr char ShopReward[] = "shop_rewards";
inline constexpr char InterstitialAdDisabledSessionCount[] = "interstitial_ad_disabled_session_count";

// Read through `EngineRemoteConfigInit`.
inline constexpr char DailyHuntConfiguration[] = "daily_hunt_configuration";
// Belongs to the same group as the key above, as does the next one.
inline constexpr char RunDistanceRewardConfiguration[] = "run_based_distance_reward_configuration";
inline constexpr char ChallengeWheelConfiguration[] = "challenge_wheel_configuration";

namespace OfferSystem {
// Constant and key can differ in wording: `Offer` stands for "other_offers", and `SpecialRewards`
// for the singular "special_reward".
inline constexpr char IapDiscountOffer[] = "iap_discount_offer";
inline constexpr char Offer[] = "other_offers";
inline constexpr char SoftNotification[] = "soft_notification";
inline constexpr char SpecialRewards[] = "special_reward";
inline constexpr char IapOffer[] = "iap_offers";
} // namespace OfferSystem

} // namespace game::RcConstant
