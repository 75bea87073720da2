/*
 * Fills one racer's card from a RunEventPlayerInfo and marks whether that racer leads. SetOwnInfo
 * goes through SetInfo and then replaces the picture, so both kinds of card format their figures
 * alike. The win and streak labels are optional, so a card may lack them.
 */
#include "game/meta/race/screens/RunEventPlayerProfile.h"

#include "engine/ui/Widgets.h"
#include "game/backend/models/RunEventModels.h"
#include "game/shop/characters/Characters.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(RunEventPlayerProfile);

namespace {
constexpr float TRAILING_SCALE = 0.9f;
}

void RunEventPlayerProfile::Bind(Binder& scene) {
    scene.Field("playerName", playerName);
    scene.Field("profilePic", profilePic);
    scene.Field("crown", crown);
    scene.Field("glow", glow);
    scene.Field("score", score);
    scene.OptionalField("winCount", winCount);
    scene.OptionalField("winStreak", winStreak);
    scene.RequiredValue("profileSprites", profileSprites);
}

void RunEventPlayerProfile::MakeLead(bool isLead) {
    glow->SetActive(isLead);
    crown->SetActive(isLead);
    GetObject().SetLocalScale(Vec3(isLead ? 1 : TRAILING_SCALE));
}

void RunEventPlayerProfile::SetInfo(const RunEventPlayerInfo& info) {
    playerName->SetText(info.user_name);
    score->SetText(CountText(info.run_event_score));
    if (winCount)
        winCount->SetText(CountText(info.win_count));
    if (winStreak)
        winStreak->SetText(CountText(info.streak_count));
    // Profile ids count from 1: with eight sprites, id 8 takes index 7, while 0 or 9 falls back to
    // index 0. The list must hold at least one sprite, or at() throws.
    const bool hasPicture = info.profile_id >= 1 && info.profile_id <= std::ssize(profileSprites);
    profilePic->SetSprite(profileSprites.at(hasPicture ? info.profile_id - 1 : 0));
}

// Taken by value, so the name can be replaced without touching the caller's race details.
void RunEventPlayerProfile::SetOwnInfo(RunEventPlayerInfo info) {
    info.user_name = Localizer::GetLocalizedValue("RACE_YOU");
    SetInfo(info);
    // Must follow SetInfo, which has just set a picture from profile_id.
    profilePic->SetSprite(engine::ui::Sprite(Characters::PortraitSprite(Characters::SelectedId())));
}

} // namespace game
