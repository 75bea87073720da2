/*
 * Offers a VIP's free revive and keeps the number left in the profile. That number is set from the
 * tier at creation and at each game start, and Activate shows it in the message. The revive button
 * lowers it and closes the offer, while the close button goes through the base class to the game
 * over.
 */
#include "game/hud/revive/VipReviveScreen.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameController.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(VipReviveScreen);

namespace {

constexpr std::array TIER_TITLES{"VIP_GOLDEN_SORRIK", "VIP_PLATINUM_SORRIK", "VIP_DIAMOND_SORRIK"};

// Tiers count from 1: types 1 to 3 pass, 0 and 4 do not.
bool IsTier(int vip_type) {
    return vip_type >= 1 && vip_type <= std::ssize(TIER_TITLES);
}

} // namespace

void VipReviveScreen::Bind(Binder& scene) {
    ReviveOffer::Bind(scene);
    scene.Field("vipBadgeImage", vipBadgeImage);
    scene.Field("titleText", titleText);
    scene.Field("messageText", messageText);
    scene.RequiredValue("vipBadgeSprites", vipBadgeSprites);
    engine::ui::BindClick(scene, "reviveButton", {this, &VipReviveScreen::OnClickReviveButton});
    engine::ui::BindClick(scene, "closeButton", {this, &VipReviveScreen::OnClickClose});
}

void VipReviveScreen::OnCreate() {
    ReviveOffer::OnCreate();
    GameController::OnGameStarted.Add({this, &VipReviveScreen::ResetSubscriptionReviveCount});
    ResetSubscriptionReviveCount();
}

void VipReviveScreen::ResetSubscriptionReviveCount() {
    UserData& profile = UserDetail::Profile();
    // Tier 2 gets two revives a run; a type outside the tiers gets none.
    profile.remaining_vip_auto_revive = IsTier(profile.vip_type) ? profile.vip_type : 0;
}

void VipReviveScreen::Activate() {
    SetVipBadgeAndMessage(UserDetail::Profile().vip_type);
    ReviveOffer::Activate();
}

void VipReviveScreen::SetVipBadgeAndMessage(int vip_type) {
    // Tier 3 reads entry 2 of both lists, so the scene has to supply a badge for each tier, or
    // at() throws. Outside the tiers, title and badge stay as they were.
    if (IsTier(vip_type)) {
        titleText->SetKey(TIER_TITLES.at(vip_type - 1));
        vipBadgeImage->SetSprite(vipBadgeSprites.at(vip_type - 1));
    }
    // The texts carry their own blanks.
    messageText->SetText(fmt::format("{}\n{}{}{}", Localizer::GetLocalizedValue_N("YOU_HAVE_BEEN_REVIVED_FOR_FREE"),
                                     Localizer::GetLocalizedValue_N("YOU_HAVE"),
                                     UserDetail::Profile().remaining_vip_auto_revive,
                                     Localizer::GetLocalizedValue_N("REVIVES_LEFT")));
}

void VipReviveScreen::OnClickReviveButton() {
    AudioManager::PlayButtonSound();
    // Lowered before the event is raised, so listeners find the new number.
    --UserDetail::Profile().remaining_vip_auto_revive;
    onReviveSuccessful.Raise();
    Close();
}

void VipReviveScreen::OnClickClose() {
    AudioManager::PlayButtonSound();
    GameOver();
}

} // namespace game
