/*
 * Looks up a task's prize in a constant table by tier and place, then picks the amount by VIP
 * level.
 */
#include "game/meta/daily/TaskData.h"

#include "game/backend/profile/UserDetail.h"

#include <array>

namespace game {

namespace {

using enum eAllGameItems;

struct Prize {
    eAllGameItems item;
    /// Without VIP, then for Gold, Platinum and Diamond.
    std::array<int, 4> amounts;
};

struct Tier {
    const char* messageKey;
    std::array<Prize, TaskData::TASKS_PER_TIER> prizes;
};

constexpr std::array FEW{1, 2, 3, 5};
constexpr std::array SEVERAL{3, 5, 7, 10};
constexpr std::array PURSE{100, 110, 125, 150};

// In the order of eAllLampTypes, since a lamp id is the index here. None is 3, past the end, and
// makes at() in Find throw.
constexpr std::array TIERS{
    Tier{"CHALLENGE_BRONZE_DISCRIPTION",
         {{{coin, PURSE}, {feather, FEW}, {coin, PURSE}, {carpet, FEW}, {coin, PURSE}}}},
    Tier{"CHALLENGE_SILVER_DISCRIPTION",
         {{{head_start, FEW},
           {carpet, FEW},
           {head_start, FEW},
           {coin, {500, 525, 550, 600}},
           {feather, {3, 5, 8, 10}}}}},
    Tier{"CHALLENGE_GOLD_DISCRIPTION",
         {{{carpet, SEVERAL},
           {coin, {1000, 1100, 1250, 1500}},
           {feather, {5, 8, 10, 12}},
           {head_start, SEVERAL},
           {carpet, SEVERAL}}}},
};

} // namespace

TaskData TaskData::Find(int lampId, int taskId) {
    const Tier& tier = TIERS.at(lampId);
    const Prize& prize = tier.prizes.at(taskId);
    const UserData& profile = UserDetail::Profile();
    // A VIP type outside 1 to 3 falls back to the plain amount. For lampId 2 and taskId 1 that is
    // 1000 coins, and with VIP type 2 it is 1250.
    const bool hasVipTier = profile.is_vip_user && profile.vip_type > 0 && profile.vip_type < std::ssize(prize.amounts);
    return {taskId, lampId, prize.item, prize.amounts.at(hasVipTier ? profile.vip_type : 0), tier.messageKey};
}

} // namespace game
