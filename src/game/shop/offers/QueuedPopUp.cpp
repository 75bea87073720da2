/*
 * Holds the queue's callback from ShowNotification until Close, which both the screen's close
 * operation and the back key reach through the parent pop-up.
 */
#include "game/shop/offers/QueuedPopUp.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

void QueuedPopUp::OnCreate() {
    screen = GetObject().GetInChildren<ScreenBase>(true);
    ScreenFactory::Instance()->Register(*screen);
}

void QueuedPopUp::JoinQueue() {
    Log::Print("Notification: Adding {}", GetObject().Name());
    EventConstants::AddNotification.Broadcast(*this, OFFER_PRIORITY, false);
}

void QueuedPopUp::ShowNotification(Action onClose) {
    Log::Print("[Notification] :: activating {}", GetObject().Name());
    closed = std::move(onClose);
    ScreenFactory::Instance()->Activate(screen);
}

void QueuedPopUp::Close() {
    ScreenFactory::Instance()->Deactivate(screen);
    // The callback may bring up the next pop-up, so this screen is deactivated first. Emptying the
    // member beforehand keeps a repeated Close from running the same callback again.
    std::exchange(closed, {})();
}

void QueuedScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Operation("OnClose", {this, &QueuedScreen::OnClose});
}

void QueuedScreen::OnClose() {
    GetObject().GetInParents<QueuedPopUp>()->Close();
}

void QueuedScreen::OnBackKeyPressed() {
    ScreenBase::OnBackKeyPressed();
    OnClose();
}

} // namespace game
