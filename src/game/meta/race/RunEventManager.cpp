/*
 * Steers the race from configuration to winner. Once the remote configuration has arrived, an
 * active event or a stored match leads to `Activate`, which loads the record and starts the
 * countdowns. `ActivateUI` keeps its caller's callback in `_onClose`, and `DeactivateUI` hands
 * control back through it when the race's screens are done. `status` and `eventDetails` are shared
 * with the data handler, which writes to them directly as replies come in.
 */
#include "game/meta/race/RunEventManager.h"

#include "engine/base/Strings.h"
#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/backend/config/RcConstant.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/TutorialController.h"
#include "game/meta/race/RunEventCanvasController.h"
#include "game/meta/race/RunEventDataHandler.h"
#include "game/meta/race/RunEventMessageController.h"
#include "game/meta/race/RunEventPlayerStateController.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/text/Localizer.h"
#include "platform/PushService.h"
#include "platform/Services.h"

namespace game {

REGISTER_COMPONENT(RunEventManager);

namespace {
constexpr char FIRST_TIME_KEY[] = "RunEventFirstTimePanelShown";
}

void RunEventBaseController::Initialize(RunEventManager& manager) {
    _runEventManager = manager;
}

bool RunEventManager::IsBetweenRuns() {
    return GameController::IsInState(GameState::StartMenu) || GameController::IsInState(GameState::GameOver);
}

RunEventCanvasController& RunEventManager::CanvasController() const {
    return *canvasController;
}

RunEventDataHandler& RunEventManager::DataController() const {
    return *dataController;
}

RunEventMessageController& RunEventManager::MessageController() const {
    return *messageController;
}

RunEventPlayerStateController& RunEventManager::PlayerStateController() const {
    return *playerStateController;
}

void RunEventManager::Bind(Binder& scene) {
    scene.Sibling(canvasController);
    scene.Sibling(dataController);
    scene.Sibling(messageController);
    scene.Sibling(playerStateController);
    scene.Field("nextBeatPanel", nextBeatPanel);
    scene.RequiredValue("arabicSprite", arabicSprite);
    scene.RequiredValue("englishSprite", englishSprite);
    eventBtn = engine::ui::BindClick(scene, "eventBtn", {this, &RunEventManager::OnEventClick});
}

void RunEventManager::OnCreate() {
    EventConstants::OneGameplayComplete.AddListener({this, &RunEventManager::OnGameplayComplete});
    EventConstants::ActivateRunEventUI.AddListener({this, &RunEventManager::ActivateUI});
    EventConstants::LogIn.AddListener({this, &RunEventManager::OnLogIn});
    TutorialController::onTutorialComplete.Add({this, &RunEventManager::UpdateEventButtonState});
    isFirstTimePanelShown = engine::Preferences::GetBool(FIRST_TIME_KEY);

    // The controllers reach the race through this reference, so it is set before `OnStart` begins
    // the work that uses them.
    dataController->Initialize(*this);
    canvasController->Initialize(*this);
    messageController->Initialize(*this);
    playerStateController->Initialize(*this);
}

void RunEventManager::OnStart() {
    Localizer::OnLanguageChanged.Add({this, &RunEventManager::ShowButtonPicture});
    // The listener hears later changes of language; this call sets the first picture.
    ShowButtonPicture();
    platform::Services::Push().onMessage.Add({this, &RunEventManager::OnMessageReceived});
    StartRoutine(AwaitConfiguration());
}

Routine RunEventManager::AwaitConfiguration() {
    co_await engine::Until(RemoteConfigInit::IsFetchComplete);
    Log::Print("[RunEventManager] ::: RC-Data-Raw : {}", RemoteConfigInit::GetData(RcConstant::RunEvent).StringValue);
    const std::optional<RunEventRcData> configured = RemoteConfigInit::GetRecord<RunEventRcData>(RcConstant::RunEvent);
    // Remembered apart from `rcData`, because a default record looks the same to `Prizes` as a
    // configured one.
    isConfigured = configured.has_value();
    rcData = configured.value_or(RunEventRcData());
    Log::Print("[RunEventManager] ::: RC-Data: {}", rcData.ToString());

    // A race that outlasts the event is still finished and paid.
    if (rcData.IsActive() || RunEventDetails::Load().isMatched)
        Activate();
}

void RunEventManager::Activate() {
    canvasController->InitializeCanvas();
    // Has to come before the button and the update below, which both read the loaded record.
    dataController->InitializeData();
    StartEventTimer();
    UpdateEventButtonState();
    // Serves success and failure alike: after a reply the race countdown starts from the server's
    // time, and after a refusal from the stored one.
    const Action startTimers{this, &RunEventManager::StartTimer};
    dataController->UpdateStats(startTimers, startTimers);
}

void RunEventManager::ActivateUI(Action onComplete) {
    _onClose = onComplete;
    Log::Print("[RunEventManager] ::: RunEvent-UI Activating");
    LogState();
    // Loading the record from the file does not set this flag, so it is brought in line here.
    Active = eventDetails.isMatched;
    if (!rcData.IsActive() && !eventDetails.isMatched)
        return DeactivateUI();
    // `_onClose` still holds the callback here, so a later `DeactivateUI` runs it again.
    if (GameController::IsInState(GameState::Playing))
        return onComplete();

    playerStateController->ShowInGame();
    // The stored race is taken up when the server has confirmed it and no push message speaks of a
    // new match. Otherwise the server is asked, except on the result screen, where the caller
    // simply goes on.
    if (eventDetails.isMatched && !isPlayerMatched && !eventDetails.isNewObject) {
        playerStateController->CheckState();
        DisableNextBeatPanel();
    } else if (!GameController::IsInState(GameState::GameOver)) {
        dataController->CheckPlayerMatched();
    } else {
        onComplete();
    }
}

void RunEventManager::DeactivateUI() {
    Log::Print("[RunEventManager] ::: RunEvent-UI Deactivating");
    // Reads and clears the flag in one step, so the status goes back to `NotStarted` once for each
    // winner shown.
    if (std::exchange(eventDetails.lastWinnerShown, false))
        status = EventStatus::NotStarted;
    // The member is emptied before the call. A callback that activates the UI again can then store
    // a new one without losing it, and a second `DeactivateUI` does not repeat the old one.
    std::exchange(_onClose, {})();
}

void RunEventManager::OnEventClick() {
    Log::Print("[RunEventManager] ::: eventBtn: {}", eventBtn->GetObject().Name());
    AudioManager::PlayButtonSound();
    if (isFirstTimePanelShown)
        ShowEventPanel();
    else
        canvasController->ShowFirstTimePanel();
}

void RunEventManager::ShowEventPanel() {
    canvasController->ShowEventPanel({this, &RunEventManager::DeactivateUI});
}

void RunEventManager::FindOpponent(Action onFound, Action onFailed) {
    const auto onMatched = [this, onFound] {
        status = EventStatus::InProcess;
        // Counts down the remaining time from the server's reply, not the configured
        // `winDeclareTime` that was sent with the request.
        StartWinDeclareTimer();
        onFound();
    };
    dataController->MatchOpponent(rcData.winDeclareTime, {this, onMatched}, onFailed);
}

void RunEventManager::ShowWinner() {
    // This winner has been shown already, so the call just closes the UI.
    if (eventDetails.lastWinnerShown && eventDetails.eventStatus.is_completed) {
        status = EventStatus::NotStarted;
        return DeactivateUI();
    }
    status = EventStatus::End;
    if (!eventDetails.HasFinalScores())
        return AwaitFinalScores();
    if (IsBetweenRuns())
        canvasController->ShowWinnerScreen();
}

void RunEventManager::AwaitFinalScores() {
    // The rival may have run further since the scores that this device knows, which would crown the wrong player.
    const Action deactivate{this, &RunEventManager::DeactivateUI};
    if (!InternetConnection::IsAvailable())
        return deactivate();
    // Tested again because the server may answer while the race is still open. Calling
    // `ShowWinner` regardless would ask for the scores over and over.
    const auto onStats = [this] {
        if (eventDetails.HasFinalScores())
            ShowWinner();
        else
            DeactivateUI();
    };
    dataController->FetchEventStats({this, onStats}, deactivate);
}

const RunEventReward& RunEventManager::Prizes() const {
    return isConfigured ? rcData.reward : eventDetails.reward;
}

void RunEventManager::ResetRace() {
    status = EventStatus::NotStarted;
    isPlayerMatched = false;
    eventDetails.Reset();
    // A tick left running would write a remaining time into the cleared record and set the status
    // to `End`. The event's own countdown goes on, as it does not depend on a match.
    _winDeclareTimerCoroutine.Stop();
    canvasController->CloseInGameCanvas();
}

void RunEventManager::StartTimer() {
    StartEventTimer();
    StartWinDeclareTimer();
}

void RunEventManager::StartEventTimer() {
    // `Activate` and `StartTimer` both come here; without the stop two countdowns would raise the
    // event each second.
    _eventTimerCoroutine.Stop();
    _eventTimerCoroutine = StartRoutine(CountDown(rcData.EndDateTime(), {this, &RunEventManager::OnEventTick}));
}

void RunEventManager::StartWinDeclareTimer() {
    // A record keeps its remaining time when the match is forgotten.
    if (!eventDetails.isMatched || eventDetails.remainingTime <= 0)
        return;
    // Turns the seconds left into a fixed moment: 90 seconds at 12:00:00 end at 12:01:30.
    const engine::DateTime end = engine::WallClock::Now().AddSeconds(eventDetails.remainingTime);
    _winDeclareTimerCoroutine.Stop();
    _winDeclareTimerCoroutine = StartRoutine(CountDown(end, {this, &RunEventManager::OnRaceTick}));
}

/// The last tick is below 0.
Routine RunEventManager::CountDown(engine::DateTime end, Callback<std::int64_t> onTick) {
    // Ticks at once and then each second, reading the clock anew every time. With 2 seconds to go
    // it gives 2, 1, 0, -1 and stops. After a long pause it may jump from 1 to -30, and an end
    // already past gives a single negative tick.
    for (;;) {
        const std::int64_t secondsLeft = end.EpochSeconds() - engine::WallClock::Now().EpochSeconds();
        onTick(secondsLeft);
        if (secondsLeft < 0)
            co_return;
        co_await engine::Seconds(1);
    }
}

// 7147 seconds give "01:59:07"; 90000 seconds, a day and an hour, give the text for 1 day.
std::string RunEventManager::FormatCountdown(std::int64_t seconds) {
    const auto left = engine::TimeSpan::FromSeconds(static_cast<double>(seconds));
    if (left.Days() > 0)
        return Localizer::Count("OFFER_DAYS_LEFT", left.Days());
    return left.Clock();
}

void RunEventManager::OnEventTick(std::int64_t secondsLeft) {
    EventTimer.Raise(secondsLeft < 0 ? "Event Ended" : FormatCountdown(secondsLeft));
}

void RunEventManager::OnRaceTick(std::int64_t secondsLeft) {
    // From the clock and not by counting, since no ticks come while the game is paused or in the background.
    eventDetails.remainingTime = static_cast<double>(std::max<std::int64_t>(secondsLeft, 0));
    // 0 still shows as a time; the status turns to `End` with the first negative tick.
    if (secondsLeft >= 0)
        return WinnerDeclareTimer.Raise(FormatCountdown(secondsLeft));

    status = EventStatus::End;
    // An open race panel asks for the final scores itself; without them the wrong player could be crowned.
    if (WinnerDeclareTimer.IsEmpty() && InternetConnection::IsAvailable())
        dataController->FetchEventStats();
    WinnerDeclareTimer.Raise("");
}

void RunEventManager::LogState() const {
    Log::Print("[RunEventManager] ::: Active: {} Matched: {}", rcData.IsActive(), eventDetails.isMatched);
}

void RunEventManager::UpdateEventButtonState() {
    LogState();
    // A match keeps the button after the event has closed, so that the player can still reach the
    // race.
    const bool isOffered = eventDetails.isMatched || rcData.IsActive();
    const bool isInTutorial = GameController::GetInstance()->tutorialEnabled;
    if (isOffered)
        Log::Print("[RunEventManager] ::: Tutorial : {}", isInTutorial);
    eventBtn->GetObject().SetActive(isOffered && !isInTutorial);
}

void RunEventManager::ShowButtonPicture() {
    eventBtn->Icon()->SetSprite(UserDetail::Profile().isSelectedEnglishLanguage ? englishSprite : arabicSprite);
}

void RunEventManager::DisableNextBeatPanel() {
    nextBeatPanel->SetActive(false);
}

void RunEventManager::SetFirstTimePanelShown() {
    // `OnEventClick` reads the member, while the stored key is read at the next `OnCreate`; both
    // must change.
    isFirstTimePanelShown = true;
    engine::Preferences::SetBool(FIRST_TIME_KEY, true);
}

void RunEventManager::ClearPrefs() {
    // The member keeps its value until the manager is created again.
    engine::Preferences::DeleteKey(FIRST_TIME_KEY);
}

void RunEventManager::OnMessageReceived(const platform::PushMessage& message) {
    const std::string* value = message.data.Find("is_matched");
    if (!value)
        return;
    // Case does not matter, so "True" counts, but other texts such as "1" mean false.
    isPlayerMatched = engine::ToLower(*value) == "true";
    Log::Print("[RunEventManagerNotification] ::: key: is_matched, value: {}", isPlayerMatched);
    // On other screens the flag alone remains, and it keeps the next `ActivateUI` from taking up
    // the stored race through `CheckState`.
    if (GameController::IsInState(GameState::StartMenu))
        dataController->CheckPlayerMatched();
}

void RunEventManager::OnGameplayComplete() {
    if (!eventDetails.isMatched)
        return;
    ++eventDetails.totalRun;
    // Comes before the save, so the record still holds the best score from before this run. The
    // run count is raised first, so that it is saved too.
    playerStateController->OnGameOver();
    dataController->SaveAndUpdateProgress();
}

void RunEventManager::OnLogIn() {
    // The record belongs to another account, whose race must not go on under this one.
    if (UserDetail::Profile().userId != eventDetails.user.user_id)
        ResetRace();
}

} // namespace game
