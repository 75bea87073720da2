/*
 * Fills the race tab with the face that suits the race's status: the search, the race in progress
 * or the result. The search face asks the manager for an opponent and opens the announcement when
 * one is found, which leads back to the event panel. A finished race without final scores shows
 * its standing first and changes to the winner once the fetched stats are final. Replies can
 * arrive late, so the handlers check that the panel is running, or the player between runs, before
 * they show anything.
 */
#include "game/meta/race/screens/RunEventPanel.h"

#include "engine/ui/Widgets.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/meta/race/RunEventCanvasController.h"
#include "game/meta/race/RunEventDataHandler.h"
#include "game/meta/race/RunEventManager.h"
#include "game/meta/race/screens/RunEventPlayerProfile.h"
#include "game/meta/race/screens/RunEventScreen.h"
#include "game/shop/characters/Characters.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(RunEventFirstTimeScreen);
REGISTER_COMPONENT(RunEventOnGoingScreen);
REGISTER_COMPONENT(RunEventOpponentSearchScreen);
REGISTER_COMPONENT(RunEventPanel);

void RunEventPanel::Bind(Binder& scene) {
    EventChildScreen::Bind(scene);
    scene.Field("findOpponentChildScreen", findOpponentChildScreen);
    scene.Field("eventChildOnGoingScreen", eventChildOnGoingScreen);
    scene.Field("winnerChildScreen", winnerChildScreen);
}

void RunEventPanel::Enable(Component& parentPanel) {
    EventChildScreen::Enable(parentPanel);
    switch (RunEventManager::GetInstance()->status) {
        case EventStatus::NotStarted: return _activeScreen.Show(*findOpponentChildScreen, *this);
        case EventStatus::InProcess: return _activeScreen.Show(*eventChildOnGoingScreen, *this);
        case EventStatus::End: return ShowResult();
        // The slot stays empty for this status, so no face from an earlier opening is left behind.
        case EventStatus::OpponentFoundYou: return _activeScreen.Clear();
    }
}

void RunEventPanel::ShowResult() {
    RunEventManager& race = *RunEventManager::GetInstance();
    if (race.eventDetails.HasFinalScores())
        return _activeScreen.Show(*winnerChildScreen, *this);
    // Until the server has the last word, the race is shown as it stood.
    _activeScreen.Show(*eventChildOnGoingScreen, *this);
    const auto onStats = [this] {
        // Both conditions are checked on arrival: the panel may have closed meanwhile, and the
        // reply may still lack final scores, in which case the standing stays up.
        if (IsRunning() && RunEventManager::GetInstance()->eventDetails.HasFinalScores())
            _activeScreen.Show(*winnerChildScreen, *this);
    };
    race.DataController().FetchEventStats({this, onStats});
}

void RunEventPanel::Disable() {
    // The child goes first, while its panel is still enabled.
    _activeScreen.Clear();
    EventChildScreen::Disable();
}

Ref<RunEventScreen> RunEventPanel::Screen() const {
    return Parent<RunEventScreen>();
}

void RunEventOpponentSearchScreen::Bind(Binder& scene) {
    EventChildScreen::Bind(scene);
    scene.Field("loadingImg", loadingImg);
    scene.Field("ownPicture", ownPicture);
    scene.Field("prizePanel", prizePanel);
    scene.Field("prizeText", prizeTexts);
    findOpponentBtn =
        engine::ui::BindClick(scene, "findOpponentBtn", {this, &RunEventOpponentSearchScreen::OnFindClick});
}

void RunEventOpponentSearchScreen::Enable(Component& parentPanel) {
    EventChildScreen::Enable(parentPanel);
    // Restores a search that outlived the last visit: the button stays locked, so a second search
    // cannot start beside the first.
    SetSearching(_isSearching);
    ownPicture->SetSprite(engine::ui::Sprite(Characters::PortraitSprite(Characters::SelectedId())));
    // A closed event has nothing to offer, not four prizes of 0.
    prizePanel->SetActive(RunEventManager::GetInstance()->rcData.IsActive());
    const RunEventReward& prizes = RunEventManager::GetInstance()->rcData.reward;
    // The texts must follow this order, and the scene needs at least four of them, since `at`
    // throws when one is missing.
    for (int index = 0; const int amount : {prizes.coin, prizes.feathers, prizes.carpet, prizes.headstart})
        prizeTexts.at(index++)->SetText(CountText(amount));
}

void RunEventOpponentSearchScreen::SetSearching(bool isSearching) {
    _isSearching = isSearching;
    loadingImg->SetActive(isSearching);
    // Two conditions unlock the button: no search under way and an open event. A search that ends
    // after the event has closed therefore leaves it locked.
    findOpponentBtn->SetInteractable(!isSearching && RunEventManager::GetInstance()->rcData.IsActive());
}

void RunEventOpponentSearchScreen::OnFindClick() {
    // The event may have ended since the panel was opened.
    if (!RunEventManager::GetInstance()->rcData.IsActive())
        return SetSearching(false);
    AudioManager::PlayButtonSound();
    // One more try when the notice closes, but no second notice: that would hold an offline player for ever.
    const auto retry = [this] {
        if (InternetConnection::IsAvailable())
            OnFindClick();
    };
    if (!RunEventScreen::RequireConnection({this, retry}))
        return;
    // Set before the request, because an answer given at once would clear the flag and a later
    // `true` would leave the screen searching.
    SetSearching(true);
    RunEventManager::GetInstance()->FindOpponent({this, &RunEventOpponentSearchScreen::OnFound},
                                                 {this, &RunEventOpponentSearchScreen::OnNotFound});
}

void RunEventOpponentSearchScreen::OnFound() {
    Log::Print("[RunEventPanel] ::: Opponent Found");
    // Comes before the check below, so the button recovers even when the answer falls into a run
    // and no announcement is made.
    SetSearching(false);
    if (!RunEventManager::IsBetweenRuns())
        return;
    RunEventManager& race = *RunEventManager::GetInstance();
    // `ShowEventPanel` is the announcement's closing callback, so the player goes from there to
    // the race.
    race.CanvasController().ShowOpponentMatched({&race, &RunEventManager::ShowEventPanel}, MatchedType::PlayerMatched);
}

void RunEventOpponentSearchScreen::OnNotFound() {
    SetSearching(false);
    // During a run the failure passes silently; the button is ready again on the next visit.
    if (RunEventManager::IsBetweenRuns())
        CommonPopUpScreen::GetInstance()->ShowPopUp("Something Went Wrong. Please try again", {}, "ALERT", "OKAY");
}

void RunEventOnGoingScreen::Bind(Binder& scene) {
    EventChildScreen::Bind(scene);
    scene.Field("localPlayerProfile", localPlayerProfile);
    scene.Field("opponentPlayerProfile", opponentPlayerProfile);
}

void RunEventOnGoingScreen::Enable(Component& parentPanel) {
    EventChildScreen::Enable(parentPanel);
    // Read once on opening: scores that change while this face is up appear when it is next
    // enabled.
    RunEventStats stats = RunEventManager::GetInstance()->eventDetails.EventStats();
    // Both comparisons are strict, so at 300 against 300 neither profile is marked as leading.
    localPlayerProfile->MakeLead(stats.user.run_event_score > stats.opponent.run_event_score);
    opponentPlayerProfile->MakeLead(stats.opponent.run_event_score > stats.user.run_event_score);
    localPlayerProfile->SetOwnInfo(stats.user);
    opponentPlayerProfile->SetInfo(stats.opponent);
}

} // namespace game
