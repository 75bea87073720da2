/*
 * Brings queued pop-ups to the player in turn. Each one is given a callback when it is shown, and
 * calling that on closing is what starts the next, so a pop-up that keeps it holds back the rest.
 * Additions, activation and pausing arrive as broadcasts, heard only while this component is
 * enabled.
 */
#include "game/shop/offers/InGameNotificationManager.h"

#include "engine/scene/Binder.h"
#include "game/companion/care/SorrikFeedScreen.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"

namespace game {

REGISTER_COMPONENT(InGameNotificationManager);

void InGameNotificationManager::OnCreate() {
    if (Instance().Get() != this)
        DestroyComponent();
}

void InGameNotificationManager::OnEnable() {
    using Self = InGameNotificationManager;
    EventConstants::AddNotification.AddListener({this, &Self::AddNotification});
    EventConstants::ActivateNotificationQueue.AddListener({this, &Self::CheckForTutorial});
    EventConstants::DeactivateNotificationQueue.AddListener({this, &Self::DeactivateNotificationManager});
}

void InGameNotificationManager::OnDisable() {
    using Self = InGameNotificationManager;
    EventConstants::AddNotification.RemoveListener({this, &Self::AddNotification});
    EventConstants::ActivateNotificationQueue.RemoveListener({this, &Self::CheckForTutorial});
    EventConstants::DeactivateNotificationQueue.RemoveListener({this, &Self::DeactivateNotificationManager});
}

// `item` must also be a Component, since the reference cast throws otherwise. With `showNow` the
// entry of the best priority is shown, which need not be `item`.
void InGameNotificationManager::AddNotification(INotification& item, int priority, bool showNow) {
    // An offer whose button is tapped while it still waits would otherwise show twice.
    if (const Ref<Component> owner = &dynamic_cast<Component&>(item); !notifications.IsInQueue(owner))
        notifications.Enqueue(priority, owner);
    if (showNow)
        ProcessNotification();
}

void InGameNotificationManager::CheckForTutorial() {
    // The home screen's own feeding lesson is one of the first session's too: a pop-up would hide its button.
    const auto game = GameController::GetInstance();
    // Nothing here tries again by itself: the queue stays paused until another activation
    // broadcast finds no tutorial running.
    if ((game && game->IsAnyTutorialOn()) || SorrikFeedScreen::IsGuiding())
        paused = true;
    else
        ActivateNotificationManager();
}

void InGameNotificationManager::ActivateNotificationManager() {
    Log::Print("[Notification] :: Showing notification");
    paused = false;
    ProcessNotification();
}

void InGameNotificationManager::OnCloseNotification() {
    Log::Print("[Notification] :: Notification : one notification completed");
    ProcessNotification();
}

void InGameNotificationManager::ProcessNotification() {
    Log::Print("[Notification] :: Notification: {}, IsPaused : {}", notifications.Count(), paused);
    // This comes before the pause check, so an empty queue sends the broadcast even while paused.
    if (notifications.Count() == 0)
        return EventConstants::ActivateDynamicPopUp.Broadcast({});
    if (paused)
        return;

    const Ref<Component> next = notifications.Dequeue();
    // Entries are never empty when added, so an empty one has lost its component while waiting.
    // The recursion ends because each round removes an entry.
    if (!next)
        return ProcessNotification();
    Log::Print("[Notification] :: Notification: startShowing");
    dynamic_cast<INotification&>(*next).ShowNotification({this, &InGameNotificationManager::OnCloseNotification});
    Log::Print("[Notification] :: Remaining {}", notifications.Count());
}

} // namespace game
