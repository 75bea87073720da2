/*
 * Fills leaderboard rows from plain values and animates the ring shown while a list loads. The
 * owner of a row calls SetData and switches the row with Activate and Deactivate; the row only
 * passes the values to its widgets, so it must be filled again for each new list. The ring runs as
 * a routine that starts on enable and loops until it is stopped.
 */
#include "game/meta/leaderboard/LeaderboardItem.h"

#include "engine/ui/Widgets.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(FabookLeaderBoardLoading);
REGISTER_COMPONENT(GlobalLeaderboardLoading);
REGISTER_COMPONENT(LeaderBoardPanel);
REGISTER_COMPONENT(LeaderboardItem);

namespace {

constexpr int PODIUM = 3;
constexpr int OWN_ROW_COLOR = 4;

constexpr int SPIN_STEPS = 20;
constexpr float SPIN_STEP_SECONDS = 0.1f;

} // namespace

void LeaderboardItem::Bind(Binder& scene) {
    scene.Field("bgImg", bgImg);
    scene.Field("vipBadge", vipBadge);
    scene.Field("rankText", rankText);
    scene.Field("nameText", nameText);
    scene.Field("scoreText", scoreText);
    scene.Field("medal", medals);
    scene.OptionalField("dotedLines", dotedLines);
    scene.RequiredValue("bgImgColors", bgImgColors);
    scene.RequiredValue("vipBadgeSprites", vipBadgeSprites);
}

void LeaderboardItem::SetData(int rank, int vipType, const std::string& name, int score, bool hasDottedLines,
                              bool isOwnRow) {
    const bool isOnPodium = rank >= 1 && rank <= PODIUM;
    // The own-row colour wins over the podium colours, so the player at rank 2 gets colour 4, not
    // 2; at() throws if too few colours were bound.
    bgImg->SetColor(bgImgColors.at(isOwnRow ? OWN_ROW_COLOR : isOnPodium ? rank : 0));
    rankText->SetText(CountText(rank));
    rankText->GetObject().SetActive(!isOnPodium);
    // Places count from 1, so rank 2 lights only the second medal and rank 0 lights none.
    for (int place = 1; const Ref<Object>& medal : medals)
        medal->SetActive(place++ == rank);

    // Types start at 1 and sprites at 0: type 2 takes sprite 1, and type 0 or one past the last
    // sprite hides the badge.
    const bool isVip = vipType >= 1 && vipType <= std::ssize(vipBadgeSprites);
    vipBadge->GetObject().SetActive(isVip);
    if (isVip)
        vipBadge->SetSprite(vipBadgeSprites.at(vipType - 1));
    nameText->SetText(name);
    scoreText->SetText(CountText(score));
    if (dotedLines)
        dotedLines->SetActive(hasDottedLines);
}

void LeaderBoardPanel::Bind(Binder& scene) {
    scene.Field("userName", userName);
    scene.Field("rank", rank);
    scene.Field("score", score);
    scene.Field("rankObject", rankObject);
    scene.Field("highlight", highlight);
    engine::ui::BindClick(scene, "cellAchievementBtn", &OnAchievementClick);
}

void LeaderBoardPanel::OnAchievementClick() {
    AudioManager::PlayButtonSound();
    if (GooglePlayServices::IsSignedIn())
        return AchievementManager::ShowAchievement();
    LoadingScreen::Show();
    GooglePlayServices::GetInstance()->AchievementSighIn();
}

void LeaderboardLoading::Bind(Binder& scene) {
    scene.Sibling(image);
}

void LeaderboardLoading::OnEnable() {
    // Keeps a single Spin running; a second one would fight over the same fill and angle.
    StopAllRoutines();
    StartRoutine(Spin());
}

Routine LeaderboardLoading::Spin() {
    // One round is 40 steps, about four seconds: step 5 fills to 0.25, step 20 to 1, and step 35
    // is back at 0.25.
    for (int step = 0;; step = (step + 1) % (2 * SPIN_STEPS)) {
        // Mirrored while it empties, so that the gap goes on round the same way.
        const bool isEmptying = step >= SPIN_STEPS;
        image->SetFillAmount(static_cast<float>(isEmptying ? 2 * SPIN_STEPS - step : step) / SPIN_STEPS);
        GetObject().SetLocalEulerAngles({0, isEmptying ? -180 : 0, 0});
        co_await engine::RealSeconds(SPIN_STEP_SECONDS);
    }
}

} // namespace game
