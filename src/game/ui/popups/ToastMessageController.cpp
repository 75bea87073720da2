/*
 * Takes requests off a first-in, first-out queue, at most one per update, and holds the next back
 * until the toast on screen reports that it has gone.
 */
#include "game/ui/popups/ToastMessageController.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Singleton.h"
#include "game/ui/popups/ToastMessage.h"

namespace game {

REGISTER_COMPONENT(ToastMessageController);

void ToastMessageController::Bind(Binder& scene) {
    scene.Field("coinToastMessage", coinToastMessage);
    scene.Field("purchaseToastMessage", purchaseToastMessage);
    scene.Field("mcToastMessage", mcToastMessage);
    scene.Field("sorrikIncomingToastMessage", sorrikIncomingToastMessage);
}

void ToastMessageController::OnCreate() {
    DestroyIfDuplicate(*this);
}

void ToastMessageController::OnUpdate() {
    if (_toastMessageQueue.empty() || !_canShowNext)
        return;
    const Request next = std::move(_toastMessageQueue.front());
    _toastMessageQueue.pop_front();
    // Closed before the toast is shown and opened again by OnComplete; without that call the queue
    // stands still.
    _canShowNext = false;
    next.toast->ShowMessage(next.message);
    next.toast->RemindOnComplete({this, &ToastMessageController::OnComplete});
}

} // namespace game
