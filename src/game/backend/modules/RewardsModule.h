/*
 * Offers the reward requests and the static event pairs that answer them; a handler has to be in
 * place before the answer arrives.
 */
#pragma once

#include "game/backend/models/RewardModels.h"
#include "game/backend/models/UserdetailResponse.h"
#include "game/backend/rest/BaseHandler.h"

namespace game {

class RewardsModule : BaseHandler {
public:
    // The two kinds of "rewardAd.watch".
    static constexpr int CLAIM_AD_REWARD = 1;
    static constexpr int ASK_AD_STATUS = 2;

    static inline OneShot<DailyRewardResponse> onDailyRewardGetDetailsSuccess, onDailyRewardGetDetailsFailure;
    static inline OneShot<ClaimRewardResponse> onClaimDailyRewardSuccess, onClaimDailyRewardFailure;
    static inline OneShot<UserdetailResponse> onClaimSpecialRewardSuccess, onClaimSpecialRewardFailure;
    static inline OneShot<RewardAdResponse> onGetRewardAdStatusSuccess, onGetRewardAdStatusFailure;

    static void DailyRewardGetDetails();
    static void ClaimDailyReward();
    /// The reply's `total_coins` is the reward alone.
    static void ClaimSpecialReward();
    // Takes one of the two constants above and sends it unchanged. Both kinds answer through the
    // same events, so a subscriber has to know which it asked for.
    static void GetRewardAdStatus(int type);
};

} // namespace game
