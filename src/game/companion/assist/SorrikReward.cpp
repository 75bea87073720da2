/*
 * Draws one gift and pays it into the profile when the player collects it. `Initialize` shows the
 * balances, picks one of four kinds and then an amount from that kind's table. The button and the
 * back key both lead to `OnCollect`, which pays once and runs the stored callback, on which the
 * caller closes the screen. The order of `KINDS` also governs the reward types and the sprites.
 */
#include "game/companion/assist/SorrikReward.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/assist/SorrikRcData.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameController.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(SorrikReward);

namespace {

// Pointers to members let one index select both the table to draw from and the balance to credit.
struct RewardKind {
    std::vector<RewardInfo> SorrikRewardInfo::*table;
    int UserData::*balance;
};

/// In the order of `SorrikRewardType`.
constexpr std::array KINDS{RewardKind{&SorrikRewardInfo::coins, &UserData::coinCount},
                           RewardKind{&SorrikRewardInfo::headStart, &UserData::headStartCount},
                           RewardKind{&SorrikRewardInfo::feathers, &UserData::FeatherCount},
                           RewardKind{&SorrikRewardInfo::carpets, &UserData::carpetCount}};

/// Empty when the draw falls beyond a table that sums to less than 100.
std::optional<int> DrawAmount(const std::vector<RewardInfo>& table) {
    int draw = engine::Random::Range(0, 100);
    for (const RewardInfo& row : table) {
        if (draw < row.probability)
            return row.value;
        // Taking each row off the draw avoids running totals. With rows of 50, 30 and 20, a draw
        // of 65 passes the first row, becomes 15 and lands in the second.
        draw -= row.probability;
    }
    return std::nullopt;
}

/// The gift comes between a lost run and its game over, which is yet to put the run's coins into the profile: they
/// are the player's all the same.
int CoinsHeld() {
    const int unbanked =
        GameController::IsInState(GameState::Revive) ? GameController::GetInstance()->run.currentCoins : 0;
    return engine::SaturatingSum(UserDetail::Profile().coinCount, unbanked);
}

} // namespace

void SorrikReward::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("coinCountText", coinCountText);
    scene.Field("carpetCountText", carpetCountText);
    scene.Field("featherCountText", featherCountText);
    scene.Field("rewardCount", rewardCount);
    scene.Field("rewardIcon", rewardIcon);
    // Indexed by kind, so it needs a sprite for each entry of `KINDS`, in the same order.
    scene.RequiredValue("rewardSprites", rewardSprites);
    engine::ui::BindClick(scene, "collectBtn", {this, &SorrikReward::OnBackKeyPressed});
}

void SorrikReward::Initialize(Action onComplete, const SorrikRcData& sorrikRcData) {
    // Stored before the draw, since a missing table makes it run at once.
    _onComplete = std::move(onComplete);
    InitializeItemCount();
    isDue = ChooseReward(sorrikRcData.sorrikReward);
    if (!isDue)
        _onComplete();
}

void SorrikReward::InitializeItemCount() {
    const UserData& profile = UserDetail::Profile();
    coinCountText->SetText(CountText(CoinsHeld()));
    featherCountText->SetText(CountText(profile.FeatherCount));
    carpetCountText->SetText(CountText(profile.carpetCount));
}

bool SorrikReward::ChooseReward(const SorrikRewardInfo& tables) {
    const int kind = engine::Random::Range(0, static_cast<int>(KINDS.size()));
    const std::vector<RewardInfo>& table = tables.*KINDS.at(kind).table;
    // Returns before the type and amount change, so both still describe the showing before.
    if (table.empty())
        return false;
    _rewardType = static_cast<SorrikRewardType>(kind);
    // A draw beyond the table keeps the previous amount, which is 0 at first.
    _itemCount = DrawAmount(table).value_or(_itemCount);

    rewardCount->SetText(Localizer::Count(engine::ToUpper(engine::EnumName(_rewardType)), _itemCount));
    rewardIcon->SetSprite(rewardSprites.at(kind));
    return true;
}

void SorrikReward::OnCollect() {
    // The flag is cleared before paying, so a second press only closes the screen and cannot pay
    // the gift twice.
    if (!std::exchange(isDue, false))
        return Deactivate();
    // The balance stops at its type's limit instead of overflowing.
    engine::AddSaturating(UserDetail::Profile().*KINDS.at(static_cast<std::size_t>(_rewardType)).balance, _itemCount);
    _onComplete();
}

void SorrikReward::OnBackKeyPressed() {
    AudioManager::PlayButtonSound();
    OnCollect();
}

} // namespace game
