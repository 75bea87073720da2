/*
 * Shows short messages that go away by themselves, in one of two ways: a fade that drifts upwards,
 * or a pop in, a pause and a pop out. Both end in Deactivate, which hides the object and then
 * tells the listener.
 */
#include "game/ui/popups/ToastMessage.h"

#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/ui/widgets/UtilityExtensionMethods.h"

namespace game {
namespace {

constexpr float FADE_TIME = 2.25f;
constexpr float RISE = 20;
constexpr float STAY_TIME = 2;

} // namespace

REGISTER_COMPONENT(ToastMessage);
REGISTER_COMPONENT(MCToastMessage);
REGISTER_COMPONENT(SorrikIncomingToast);

void ToastMessage::Bind(Binder& scene) {
    scene.Field("messageText", messageText);
    scene.Sibling(canvasGroup);
    // The resting place is recorded once, before any animation moves the toast.
    initialPosition = canvasGroup->GetRect().AnchoredPosition();
}

void ToastMessage::ShowMessage(std::string_view text) {
    namespace tween = engine::tween;
    Activate();
    messageText->SetText(text);
    // Undoes the last showing, which ended transparent and 20 units too high.
    canvasGroup->SetAlpha(1);
    canvasGroup->GetRect().SetAnchoredPosition(initialPosition);
    // InExpo changes little at first and speeds up towards the end, so the text stays readable for
    // much of the 2.25 seconds. Only the fade reports completion, so Deactivate runs once for the
    // pair.
    tween::Fade(*canvasGroup, 0, FADE_TIME).SetEase(engine::Ease::InExpo).OnComplete({this, &ToastMessage::Deactivate});
    tween::MoveAnchored(canvasGroup->GetRect(), tween::Axis::Y, initialPosition.y + RISE, FADE_TIME)
        .SetEase(engine::Ease::InExpo);
}

void ToastMessage::Deactivate() {
    GetObject().SetActive(false);
    onComplete();
}

void ToastMessage::PopIn() {
    Activate();
    canvasGroup->SetAlpha(1);
    // The two-second stay is counted from the end of the show animation, not from its start.
    UtilityExtensionMethods::PlayShowAnim(GetObject(), {this, [this] {
                                                            engine::CallAfter(STAY_TIME, {this, &ToastMessage::PopOut});
                                                        }});
}

void ToastMessage::PopOut() {
    UtilityExtensionMethods::PlayHideAnim(GetObject(), {this, &ToastMessage::Deactivate});
}

void MCToastMessage::ShowMessage(std::string_view text) {
    messageText->SetText(text);
    PopIn();
}

} // namespace game
