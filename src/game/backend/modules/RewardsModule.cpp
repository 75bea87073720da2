/*
 * Sends the requests for daily, special and ad rewards, each answered through its own pair of
 * static events.
 */
#include "game/backend/modules/RewardsModule.h"

#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"

namespace game {

void RewardsModule::DailyRewardGetDetails() {
    Log::Print("USER_ID : {}", *GameVariables::UserId);
    Get(Parameters::Identified().Method("dailyReward.getDetail"), onDailyRewardGetDetailsSuccess,
        onDailyRewardGetDetailsFailure);
}

void RewardsModule::ClaimDailyReward() {
    Get(Parameters::Identified().Method("dailyReward.claim"), onClaimDailyRewardSuccess, onClaimDailyRewardFailure);
}

void RewardsModule::ClaimSpecialReward() {
    // This goes to the same server method as a profile upload, but with the claim alone: no coins,
    // levels or lamps are sent along.
    Get(Parameters::Identified().Add("claim_riyadh_reward", 1).Method("userData.update"), onClaimSpecialRewardSuccess,
        onClaimSpecialRewardFailure);
}

void RewardsModule::GetRewardAdStatus(int type) {
    Get(Parameters::Identified().Add("type", type).Method("rewardAd.watch"), onGetRewardAdStatusSuccess,
        onGetRewardAdStatusFailure);
}

} // namespace game
