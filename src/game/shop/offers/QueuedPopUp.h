#pragma once

#include "game/shop/offers/INotification.h"
#include "game/ui/framework/ScreenBase.h"

namespace game {

/// The top of a template whose one screen is shown by the home screen's pop-up queue.
class QueuedPopUp : public Component, public INotification {
public:
    void ShowNotification(Action onClose) override;
    void Show() { ShowNotification({}); }
    void Close() override;

protected:
    void OnCreate() override;
    void JoinQueue();

private:
    Ref<ScreenBase> screen;
    Action closed;
};

/// The screen of a `QueuedPopUp`: its operation `OnClose` and the back key both let the queue go on.
class QueuedScreen : public ScreenBase {
public:
    void OnBackKeyPressed() override;
    void OnClose();

protected:
    void Bind(Binder& scene) override;
};

} // namespace game
