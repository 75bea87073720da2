#pragma once

#include "game/shop/offers/INotification.h"
#include "game/shop/offers/PriorityQueue.h"

namespace game {

/// Shows the home screen's pop-ups one at a time, and hands over to the upsells when none is left.
class InGameNotificationManager : public Component {
public:
    static Ref<InGameNotificationManager> Instance() { return engine::FindSingleton<InGameNotificationManager>(); }

    bool IsPaused() const { return paused; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddNotification(INotification& item, int priority, bool showNow);
    void CheckForTutorial();
    void ActivateNotificationManager();
    void DeactivateNotificationManager() { paused = true; }
    void OnCloseNotification();
    void ProcessNotification();

    PriorityQueue<Ref<Component>> notifications{true};
    bool paused = false;
};

} // namespace game
