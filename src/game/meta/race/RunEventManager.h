#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/meta/race/RunEventDetails.h"
#include "game/meta/race/RunEventRcData.h"

namespace engine::ui {
class Button;
}
namespace platform {
struct PushMessage;
}

namespace game {

class RunEventCanvasController;
class RunEventDataHandler;
class RunEventMessageController;
class RunEventPlayerStateController;

enum class EventStatus { NotStarted, OpponentFoundYou, InProcess, End };

/// The hub of the race, in which the longest single run within a time limit wins. It is also the last stop of
/// "play again", so it must exist and answer whether or not there is a race.
class RunEventManager : public Component {
public:
    /// A race is matched.
    static inline Global<bool> Active;

    static Ref<RunEventManager> GetInstance() { return engine::FindSingleton<RunEventManager>(); }
    /// On the home screen or the result screen, where the race's pop-ups may open.
    static bool IsBetweenRuns();
    /// "01:59:07", or from a day on the whole days.
    static std::string FormatCountdown(std::int64_t seconds);

    RunEventCanvasController& CanvasController() const;
    RunEventDataHandler& DataController() const;
    RunEventMessageController& MessageController() const;
    RunEventPlayerStateController& PlayerStateController() const;

    /// Makes the canvases, takes up the stored race and starts the timers.
    void Activate();
    /// Shows what news of the race there is; `onComplete` runs after that, and possibly once more later.
    void ActivateUI(Action onComplete);
    void DeactivateUI();

    void OnEventClick();
    /// The race panel, with `DeactivateUI` to follow.
    void ShowEventPanel();
    void FindOpponent(Action onFound, Action onFailed);
    /// Only from the server's final scores, which it asks for first if need be. During a run this waits for the
    /// next activation.
    void ShowWinner();
    /// Leaves no race, and nothing of it on the track or ticking.
    void ResetRace();
    /// What a win pays: the event's prizes, or those of the race's start once the event is no longer configured.
    const RunEventReward& Prizes() const;

    void StartEventTimer();
    void StartWinDeclareTimer();
    void StartTimer();

    void UpdateEventButtonState();
    void DisableNextBeatPanel();
    void SetFirstTimePanelShown();
    static void ClearPrefs();

    /// Once a second, until the event closes; then "Event Ended".
    Event<const std::string&> EventTimer;
    /// Once a second, until the race is over; then an empty text.
    Event<const std::string&> WinnerDeclareTimer;

    RunEventDetails eventDetails;
    RunEventRcData rcData;
    EventStatus status = EventStatus::NotStarted;
    bool isFirstTimePanelShown = false;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override;

    Routine AwaitConfiguration();
    void AwaitFinalScores();
    Routine CountDown(engine::DateTime end, Callback<std::int64_t> onTick);
    void OnEventTick(std::int64_t secondsLeft);
    void OnRaceTick(std::int64_t secondsLeft);

    void LogState() const;
    void ShowButtonPicture();
    void OnMessageReceived(const platform::PushMessage& message);
    void OnGameplayComplete();
    void OnLogIn();

    Ref<RunEventCanvasController> canvasController;
    Ref<RunEventDataHandler> dataController;
    Ref<RunEventMessageController> messageController;
    Ref<RunEventPlayerStateController> playerStateController;
    Ref<Object> nextBeatPanel;
    Ref<engine::ui::Button> eventBtn;
    engine::ui::Sprite arabicSprite, englishSprite;

    /// What the last push message said.
    bool isPlayerMatched = false;
    /// "run_event" was there and readable.
    bool isConfigured = false;
    Action _onClose;
    RoutineHandle _eventTimerCoroutine, _winDeclareTimerCoroutine;
};

} // namespace game
