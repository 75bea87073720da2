/*
 * Runs the race panel: it swaps child screens through one slot, keeps the two tab buttons in step
 * and shows the event's time. OnEnable picks the first child and subscribes to the manager's two
 * timers, and OnDisable undoes both. The event timer refreshes the open and ended labels with each
 * tick, while an empty text from the winner timer closes the pop-up and fetches the result. A
 * child screen can lock the panel open through SetClosable.
 */
#include "game/meta/race/screens/RunEventScreen.h"

#include "engine/ui/Widgets.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameController.h"
#include "game/meta/race/RunEventDataHandler.h"
#include "game/meta/race/RunEventManager.h"
#include "game/meta/race/screens/RunEvent.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(RunEventScreen);

namespace {
/// An event that ends later than this is a standing one, and shows no count-down.
constexpr int LONGEST_COUNTDOWN_DAYS = 365;
} // namespace

// True means that the caller may go on at once, and `then` is dropped unused. False means that the
// notice has taken `then` over, so the caller should stop there.
bool RunEventScreen::RequireConnection(Action then) {
    if (InternetConnection::IsAvailable())
        return true;
    CommonPopUpScreen::GetInstance()->ShowNoInternetPopUp(Localizer::GetLocalizedValue("NO_NETWORK_CONNECTION"),
                                                          std::move(then), Localizer::GetLocalizedValue("ALERT"),
                                                          Localizer::GetLocalizedValue("OKAY"));
    return false;
}

void RunEventScreen::Bind(Binder& scene) {
    EventChildScreen::Bind(scene);
    scene.Field("leaderboardPanel", leaderboardPanel);
    scene.Field("runEventPanel", runEventPanel);
    scene.Field("firstTimePanel", firstTimePanel);
    scene.Field("btnParent", btnParent);
    scene.Field("closeBtn", closeBtn);
    scene.Field("eventTimer", eventTimer);
    scene.Field("playerEventTimer", playerEventTimer);
    scene.Field("openLabel", openLabels);
    scene.Field("endedLabel", endedLabel);
    scene.RequiredValue("selected", selected);
    scene.RequiredValue("notSelected", notSelected);
    eventPanelBtn = engine::ui::BindClick(scene, "eventPanelBtn", {this, &RunEventScreen::OnFindOpponentClick});
    leaderboardBtn = engine::ui::BindClick(scene, "leaderboardBtn", {this, &RunEventScreen::OnLeaderboardClick});
}

void RunEventScreen::Enable(Component& parentPanel) {
    parent = parentPanel;
    ScreenFactory::Instance()->Activate(*this);
}

void RunEventScreen::Disable() {
    ScreenFactory::Instance()->Deactivate(*this);
}

void RunEventScreen::OnEnable() {
    RunEventManager& race = *RunEventManager::GetInstance();
    // The tab buttons need both the first-time flag and the start menu; in any other state the
    // panel opens without them.
    btnParent->SetActive(race.isFirstTimePanelShown && GameController::IsInState(GameState::StartMenu));
    ShowOpenOrEnded();
    if (race.isFirstTimePanelShown)
        ShowTab(CurrentScreen::FindOpponent);
    else
        _activeScreen.Show(*firstTimePanel, *this);

    // Subscribed before StartEventTimer, so that a text sent out by that call reaches eventTimer.
    race.EventTimer.Add({this, &RunEventScreen::OnEventTimer});
    race.WinnerDeclareTimer.Add({this, &RunEventScreen::OnWinnerDeclareTimer});
    // Neither count-down is left blank until its next tick.
    race.StartEventTimer();
    // The remaining time is rounded to the nearest whole number first, so 59.6 is formatted as 60.
    playerEventTimer->SetText(RunEventManager::FormatCountdown(std::llround(race.eventDetails.remainingTime)));
}

void RunEventScreen::OnDisable() {
    // The manager may already be gone, and there is then nothing to unsubscribe from.
    const auto race = RunEventManager::GetInstance();
    if (!race)
        return;
    race->EventTimer.Remove({this, &RunEventScreen::OnEventTimer});
    race->WinnerDeclareTimer.Remove({this, &RunEventScreen::OnWinnerDeclareTimer});
    _activeScreen.Clear();
}

void RunEventScreen::OnBackKeyPressed() {
    EventChildScreen::OnBackKeyPressed();
    Close();
}

void RunEventScreen::Close() {
    if (const auto popUp = Parent<RunEvent>())
        popUp->Close();
}

void RunEventScreen::SetClosable(bool isClosable) {
    ShouldGetNotifiedOnPressingBackButton = isClosable;
    closeBtn->SetActive(isClosable);
}

void RunEventScreen::OnFindOpponentClick() {
    AudioManager::PlayButtonSound();
    ShowTab(CurrentScreen::FindOpponent);
}

void RunEventScreen::OnLeaderboardClick() {
    AudioManager::PlayButtonSound();
    // Offline, closing the notice leads to the race tab through OnFindOpponentClick. The
    // connection is checked before the current tab, so a click on a leaderboard that is already
    // open can bring the notice up too.
    if (RequireConnection({this, &RunEventScreen::OnFindOpponentClick}) && _currentScreen != CurrentScreen::Leaderboard)
        ShowTab(CurrentScreen::Leaderboard);
}

void RunEventScreen::ShowTab(CurrentScreen tab) {
    _currentScreen = tab;
    // Whatever isn't FindOpponent counts as the leaderboard, so a third tab would need its own
    // case here.
    const bool isRace = tab == CurrentScreen::FindOpponent;
    eventPanelBtn->GetImage()->SetSprite(isRace ? selected : notSelected);
    leaderboardBtn->GetImage()->SetSprite(isRace ? notSelected : selected);
    _activeScreen.Show(isRace ? *runEventPanel : *leaderboardPanel, *this);
}

void RunEventScreen::ShowOpenOrEnded() {
    const RunEventRcData& event = RunEventManager::GetInstance()->rcData;
    const bool isOpen = event.IsActive();
    // There are three outcomes: an open event that ends in 365 days or less shows openLabels, one
    // that ends in 366 shows neither kind of label, and one that isn't active shows endedLabel
    // alone.
    const bool isEndInSight =
        isOpen && (event.EndDateTime() - RunEventRcData::CurrentDateTime()).Days() <= LONGEST_COUNTDOWN_DAYS;
    for (const Ref<Object>& label : openLabels)
        label->SetActive(isEndInSight);
    endedLabel->SetActive(!isOpen);
}

void RunEventScreen::OnEventTimer(const std::string& text) {
    eventTimer->SetText(Localizer::Shape(": " + text));
    // Checked on each tick because the event can end while the panel is open.
    ShowOpenOrEnded();
}

void RunEventScreen::OnWinnerDeclareTimer(const std::string& text) {
    // An empty text is the signal that the count-down is over; anything else is just the next text
    // to show.
    if (!text.empty())
        return playerEventTimer->SetText(text);
    Close();
    RunEventManager& race = *RunEventManager::GetInstance();
    // The callback is bound to the manager and not to this screen, so showing the winner doesn't
    // depend on the panel that Close has just asked to shut.
    race.DataController().FetchEventStats({&race, &RunEventManager::ShowWinner});
}

} // namespace game
