/*
 * Alternates two routines while a fed Sorrik's run is active: `Wait` counts down to the next help
 * and starts `Help`, which announces a multiplier, lasts its own drawn time and restarts the wait.
 * Game events drive them: `Activate` opens a run, `StopHelping` cuts both routines off, and
 * `OnReviveTimeEnd` holds back the event's callback until the reward is collected. `isActive`
 * decides whether a wait may start, `_waitTime` carries an unfinished wait over pauses and runs,
 * and `_pauseTimer` holds a running help.
 */
#include "game/companion/assist/SorrikAssistManager.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/assist/SorrikReward.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/ToastMessageController.h"

namespace game {

REGISTER_COMPONENT(SorrikAssistManager);

namespace {

constexpr std::array MULTIPLIERS{2, 3, 4, 5, 6};
/// A wait that is taken up again lasts at least this long.
constexpr float LEAST_RESUMED_WAIT = 12;
// Seconds between the toast and the help it announces.
constexpr float INCOMING_TIME = 3;

bool IsFed() {
    return UserDetail::Profile().IsSorrikActive();
}

} // namespace

float SorrikAssistManager::Bounds::Draw() const {
    return engine::Random::Range(lower, upper);
}

void SorrikAssistManager::Bind(Binder& scene) {
    scene.Value("debugDisable", debugDisable);
    scene.Operation("DummyReward", {this, &SorrikAssistManager::DummyReward});
}

void SorrikAssistManager::OnStart() {
    StartRoutine(Configure());
}

void SorrikAssistManager::Listen(bool listening) {
    // One list serves both adding and removing, so an event entered below is also released when
    // the component is disabled.
    const auto follow = [&](const auto& event, auto method) {
        listening ? event.AddListener({this, method}) : event.RemoveListener({this, method});
    };
    follow(EventConstants::GameplayStarted, &SorrikAssistManager::Activate);
    follow(EventConstants::GameplayOver, &SorrikAssistManager::Deactivate);
    follow(EventConstants::GAME_PAUSED, &SorrikAssistManager::OnGamePaused);
    follow(EventConstants::PauseSorrikAssist, &SorrikAssistManager::PauseAssist);
    follow(EventConstants::OnReviveScreen, &SorrikAssistManager::PauseAssist);
    follow(EventConstants::OnReviveScreenTimeEnd, &SorrikAssistManager::OnReviveTimeEnd);
    follow(EventConstants::DropRewardType, &SorrikAssistManager::OnDropReward);
    follow(EventConstants::InMainMenu, &SorrikAssistManager::OnMainMenu);

    const Action onGameOver{this, &SorrikAssistManager::OnGameOver};
    listening ? GameController::onGameOverScreen.Add(onGameOver) : GameController::onGameOverScreen.Remove(onGameOver);
}

Routine SorrikAssistManager::Configure() {
    // A run that begins before the fetch is complete draws from the default bounds: 2 to 5 seconds
    // of waiting and 10 of help.
    co_await engine::Until(RemoteConfigInit::IsFetchComplete);
    FetchAndConfigure();
}

// Without a record the defaults stay. The active time is cut to whole minutes: 150 seconds give 2,
// and fewer than 60 leave the constant as it is.
void SorrikAssistManager::FetchAndConfigure() {
    sorrikRcData = RemoteConfigInit::GetRecord<SorrikRcData>(RcConstant::SorrikActivation);
    if (!sorrikRcData)
        return;
    // With no minutes at all, a feeding would take a feather for nothing.
    if (const int minutes = sorrikRcData->sorrikActiveTime / 60; minutes > 0)
        GameConstants::SORRIK_ACTIVE_TIME = minutes;

    // Reading stops at the first number that is missing.
    const auto read = [](const std::vector<int>& seconds, Bounds& bounds) {
        if (!seconds.empty())
            bounds.lower = static_cast<float>(seconds.at(0));
        if (seconds.size() >= 2)
            bounds.upper = static_cast<float>(seconds.at(1));
        return seconds.size() >= 2;
    };
    // A help list of just [8] sets the lower bound to 8, keeps the upper one and leaves the wait
    // bounds unread.
    if (read(sorrikRcData->gameplayActiveTime, helpBounds))
        read(sorrikRcData->waitTime, waitBounds);
}

void SorrikAssistManager::Activate() {
    // A restart from the pause screen neither resumes nor closes the run before it.
    Deactivate();
    // Cleared before the check below, so that an unfed run does not show the helps of the run
    // before it.
    _sorrikAppearedCount = 0;
    if (!IsFed())
        return;
    // With `debugDisable` set the run stays inactive, and `RestartWait` starts nothing.
    isActive = !debugDisable;
    RestartWait();
    EventConstants::UpdateSorrikMultiplier.Broadcast(1);
}

void SorrikAssistManager::Deactivate() {
    isActive = false;
    // After a restart from the pause screen the flag would still be set, and the next help would
    // never count down.
    _pauseTimer = false;
    StopHelping();
}

void SorrikAssistManager::OnGamePaused(bool value) {
    _pauseTimer = value;
    value ? _waitTimeRoutine.Stop() : RestartWait();
}

void SorrikAssistManager::PauseAssist(bool active) {
    if (isActive)
        _pauseTimer = active;
}

void SorrikAssistManager::OnReviveTimeEnd(Action onComplete) {
    // Ends a running help before the reward shows. On the reward path `isActive` stays set, so the
    // later `OnGameOver` still logs the run; on the other path it is cleared and `OnGameOver`
    // returns at once.
    StopHelping();
    if (IsFed() && _sorrikAppearedCount > 0)
        return ShowReward(std::move(onComplete));
    isActive = false;
    onComplete();
}

void SorrikAssistManager::OnDropReward(int index, DropReward reward) {
    // `index` must be 0 to 2; `at` throws for anything else.
    _dropRewardType.at(index) = reward;
}

void SorrikAssistManager::OnMainMenu(bool active) {
    if (active)
        StopHelping();
}

void SorrikAssistManager::OnGameOver() {
    if (!isActive)
        return;
    LogAnalytics();
    Deactivate();
}

void SorrikAssistManager::RestartWait() {
    _waitTimeRoutine.Stop();
    if (isActive)
        _waitTimeRoutine = StartRoutine(Wait());
}

Routine SorrikAssistManager::Wait() {
    SetWaitTime();
    while (*_waitTime > 0) {
        // Counted before the sleep, so a second that a pause interrupts is already spent. A draw
        // of 2.5 takes three rounds and ends at -0.5, which is then set to 0.
        --*_waitTime;
        co_await engine::Seconds(1);
    }
    // Zero rather than empty: a pause during the incoming time leaves this wait to be taken up
    // again, and `SetWaitTime` raises it to 12 seconds.
    _waitTime = 0;
    // Resuming from a pause starts a wait even during a help, whose end then starts the next one.
    if (_sorrikSwoop.IsRunning())
        co_return;

    ShowIncomingMessage();
    co_await engine::Seconds(INCOMING_TIME);
    Log::Print("[sorrik] OnScreen [Disabling]");
    _sorrikSwoop = StartRoutine(Help());
}

void SorrikAssistManager::SetWaitTime() {
    // An empty value is drawn afresh, 20 seconds left stay 20, and 5 become 12.
    _waitTime = _waitTime ? std::max(*_waitTime, LEAST_RESUMED_WAIT) : waitBounds.Draw();
}

void SorrikAssistManager::ShowIncomingMessage() {
    // Skips only the toast; `Wait` goes on to the help either way.
    if (!GameController::IsInState(GameState::Playing))
        return;
    Log::Print("[Sorrik] Incoming sorrik");
    ToastMessageController::Instance()->ShowSorrikToastMessage();
}

Routine SorrikAssistManager::Help() {
    // Empties the finished wait, so that the next one is drawn from the bounds.
    _waitTime.reset();
    UpdateMultiplier();
    OnActivate.Raise();
    ++_sorrikAppearedCount;

    SetSorrikActiveTime();
    while (_sorrikActiveTime > 0) {
        co_await engine::Seconds(1);
        // The flag is looked at once a second, when the second ends. While it is set the loop
        // keeps running without using up the help.
        if (!_pauseTimer)
            --_sorrikActiveTime;
    }

    OnDeactivate.Raise(true);
    RestartWait();
    EventConstants::UpdateSorrikMultiplier.Broadcast(1);
}

void SorrikAssistManager::UpdateMultiplier() {
    // Keeps its value after the help, when only the listeners are told 1, because `LogAnalytics`
    // reports it once the run is over.
    multiplexer = engine::Random::Pick(MULTIPLIERS);
    EventConstants::UpdateSorrikMultiplier.Broadcast(multiplexer);
}

void SorrikAssistManager::StopHelping() {
    _waitTimeRoutine.Stop();
    // The multiplier is taken back only if a help was running, whereas `OnDeactivate` is raised in
    // either case.
    if (_sorrikSwoop.IsRunning()) {
        _sorrikSwoop.Stop();
        EventConstants::UpdateSorrikMultiplier.Broadcast(1);
    }
    OnDeactivate.Raise(false);
}

void SorrikAssistManager::ShowReward(Action onComplete) {
    // Without a configuration there are no tables to draw from, so the caller goes on at once.
    if (!sorrikRcData)
        return onComplete();
    const auto close = [onComplete] {
        ScreenFactory::Instance()->Deactivate<SorrikReward>();
        onComplete();
    };
    ScreenFactory::Instance()->Activate<SorrikReward>()->Initialize({this, close}, *sorrikRcData);
}

std::string SorrikAssistManager::GetDropRewardsToString() const {
    const auto [first, second, third] = _dropRewardType;
    return fmt::format("{}, {}, {}", engine::EnumName(first), engine::EnumName(second), engine::EnumName(third));
}

void SorrikAssistManager::LogAnalytics() const {
    using AnalyticParameterName::SorrikActiveRunStats;
    if (!IsFed())
        return;
    if (_sorrikAppearedCount == 0)
        return AnalyticManager::ReportWithoutDesignEvent(SorrikActiveRunStats, "", "", 0, 1);

    // The reward is read from the screen, which keeps the type and amount of its latest showing.
    const SorrikReward& screen = *ScreenFactory::Instance()->GetScreen<SorrikReward>();
    const std::string reward = fmt::format("{}, {}", screen.ItemCount(), engine::EnumName(screen.RewardType()));
    AnalyticManager::ReportWithoutDesignEvent(SorrikActiveRunStats, GetDropRewardsToString(), reward,
                                              _sorrikAppearedCount, multiplexer);
}

} // namespace game
