/*
 * Drives the screen that covers a paused run. Activate announces the pause, quietens the audio and
 * fills in the lamps, the switches and the missions; ResumeGame brings the music back up and
 * announces the end. Restarting and leaving both go through Confirm, which opens an alert and
 * records in isRestart which question it asks. The lamp display is worked out by LampProgress::Of
 * from the day's total and the finished tiers.
 */
#include "game/ui/menus/PauseScreen.h"

#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/meta/missions/MissionPause.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/AlertpopupScreen.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(PauseScreen);

namespace {

constexpr float PAUSED_MUSIC_VOLUME = 0.2f;
constexpr int LAMPS_PER_TIER = DailyTaskRewardData::LAMPS_PER_TIER;
// The values matter: they index the task data, count the full tiers below in LampProgress::Of, and
// give the lit sprite when one is added.
enum Tier { BRONZE, SILVER, GOLD };

// The total picks the tier unless that tier is already done. LAMPS_PER_TIER lamps or fewer with
// bronze done moves on to silver, and a total beyond two tiers still shows silver if bronze is
// done but silver and gold are not. Whatever remains is gold.
Tier TierToShow(int totalLamps, bool bronzeDone, bool silverDone, bool goldDone) {
    if (totalLamps <= LAMPS_PER_TIER && !bronzeDone)
        return BRONZE;
    if (totalLamps > LAMPS_PER_TIER && totalLamps <= 2 * LAMPS_PER_TIER && !silverDone)
        return SILVER;
    return bronzeDone && !silverDone && !goldDone ? SILVER : GOLD;
}

} // namespace

PauseScreen::LampProgress PauseScreen::LampProgress::Of(int totalLamps, bool bronzeDone, bool silverDone,
                                                        bool goldDone) {
    const Tier tier = TierToShow(totalLamps, bronzeDone, silverDone, goldDone);
    // Lamps of the lower tiers are taken off first. With LAMPS_PER_TIER + 1 lamps and silver open,
    // the tier is 1 and one lamp is lit. The clamp gives 0 when the shown tier is ahead of the
    // total, and a full row when the total is beyond it.
    return {tier, std::clamp(totalLamps - tier * LAMPS_PER_TIER, 0, LAMPS_PER_TIER)};
}

void PauseScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    engine::ui::BindClick(scene, "resumeButton", {this, &PauseScreen::ResumeGame});
    engine::ui::BindClick(scene, "closeButton", {this, &PauseScreen::ResumeGame});
    engine::ui::BindClick(scene, "exitButton", {this, &PauseScreen::ExitGame});
    engine::ui::BindClick(scene, "restartButton", {this, &PauseScreen::OnReplayClick});
    // Offered to the scene by name, unlike the buttons above, which are tied to their handlers
    // here.
    scene.Operation("ReplayGame", {this, &PauseScreen::ReplayGame});
    scene.Field("soundToggle", soundToggle);
    scene.Field("musicToggle", musicToggle);
    soundToggle->onValueChanged.Add({this, &PauseScreen::OnSoundValueChange});
    musicToggle->onValueChanged.Add({this, &PauseScreen::OnMusicValueChange});

    scene.Field("mission", mission);
    scene.Field("allLampsImgs", allLampsImgs);
    scene.Field("itemIconImg", itemIconImg);
    scene.Field("itemCountText", itemCountText);
    scene.Field("challengeMsgTxt", challengeMsgTxt);
    scene.RequiredValue("all4LampSprites", all4LampSprites);
    scene.RequiredValue("itemIconsSpriteList", itemIconsSpriteList);
    scene.RequiredValue("carpetIconSpriteList", carpetIconSpriteList);
}

void PauseScreen::Activate() {
    ScreenBase::Activate();
    EventConstants::GAME_PAUSED.Broadcast(true);
    ShowLampChallenge();

    AudioManager& audio = *AudioManager::Instance();
    audio.StopGamePlaySound();
    audio.ReduceBgMusicVolume(PAUSED_MUSIC_VOLUME);
    audio.PauseVoiceSound(true);
    // Setting the switches without notifying keeps the handlers below from playing a click and
    // saving the setting each time the screen opens.
    soundToggle->SetOnWithoutNotify(AudioManager::IsSoundOn());
    musicToggle->SetOnWithoutNotify(AudioManager::IsMusicOn());
    mission->Initialize();
}

void PauseScreen::OnDisable() {
    // The HUD may be absent when the screen is disabled, so it is checked here.
    if (const auto hud = UIHandler::Instance())
        hud->isPauseMode = false;
}

void PauseScreen::ShowLampChallenge() {
    using Tasks = DailyTaskRewardData;
    const auto [tier, lit] = LampProgress::Of(Tasks::GetTotalLampCount(), Tasks::IsBronzeTaskCompleted(),
                                              Tasks::IsSilverTaskCompleted(), Tasks::IsGoldTaskCompleted());
    // Lit lamps come first. For silver, tier 1, with two lit, lamps 0 and 1 take sprite 2 and the
    // others take sprite 0.
    for (int lamp = 0; lamp < std::ssize(allLampsImgs); ++lamp)
        allLampsImgs.at(lamp)->SetSprite(all4LampSprites.at(lamp < lit ? tier + 1 : 0));

    const TaskData task = Tasks::GetTaskData().at(tier);
    if (task.itemId == eAllGameItems::carpet) {
        const int last = static_cast<int>(carpetIconSpriteList.size());
        // Character ids count from 1, and ids outside the list take the nearest sprite: with three
        // sprites, id 5 becomes 3 and uses index 2. The list must hold at least one sprite for the
        // clamp to be valid.
        const int carpet = std::clamp(GameController::Runner()->GetCharacterId(), 1, last);
        itemIconImg->SetSprite(carpetIconSpriteList.at(carpet - 1));
    } else {
        // Item ids count from 1 here as well, so id 1 uses the first icon.
        itemIconImg->SetSprite(itemIconsSpriteList.at(static_cast<int>(task.itemId) - 1));
    }
    itemCountText->SetText(CountText(task.itemCount));
    challengeMsgTxt->SetKey(task.challengeMsgKey);
}

void PauseScreen::ResumeGame() {
    AudioManager::PlayButtonSound();
    AudioManager::Instance()->ReduceBgMusicVolume(AudioManager::gamePlayMusicVolume);
    ScreenFactory::Instance()->Deactivate(*this);
    // Pairs with the true sent by Activate, and goes out after the screen has been told to close.
    EventConstants::GAME_PAUSED.Broadcast(false);
    UIHandler::Instance()->ResumeButtonClicked();
}

void PauseScreen::Confirm(bool restart) {
    using namespace GameVariables;
    AudioManager::PlayButtonSound();
    // Set before the alert opens, so it already tells restart from leave when the alert is shown.
    isRestart = restart;
    ScreenFactory::Instance()->Activate<AlertpopupScreen>();
    // Raised after the alert is activated, so that one that starts listening on opening still gets
    // its text.
    onPopupMessageShow.Raise(restart ? RESTART_MESSAGE : LEAVE_MESSAGE, restart ? RESTART_POPUP : EXIT_POPUP);
}

void PauseScreen::ReplayGame() {
    GameController::GetInstance()->StopCelebration();
    ScreenFactory::Instance()->Deactivate(*this);
}

void PauseScreen::OnSoundValueChange(bool isOn) {
    AudioManager::PlayButtonSound();
    engine::Preferences::SetBool(AudioManager::Sound_State, isOn);
    AudioManager::Instance()->StopInGameBgFlyingTunnel();
}

void PauseScreen::OnMusicValueChange(bool isOn) {
    AudioManager::PlayButtonSound();
    engine::Preferences::SetBool(AudioManager::Music_State, isOn);
    // The run is still paused, so the music is started at the paused volume; ResumeGame raises it
    // later.
    AudioManager::Instance()->PlayGameplayMusic(PAUSED_MUSIC_VOLUME);
}

} // namespace game
