/*
 * Turns the step's touches into calls on the components of one object at a time. A touch that
 * begins on a widget opens the single gesture, and other fingers are ignored until it ends.
 * Movement past a threshold may hand the gesture from the pressed object to one that accepts the
 * drag, which cancels the press. The end clears the gesture, then tells the object that still
 * holds it.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

/// As a share of the screen's width: how far a finger may slip and still be pressing.
constexpr float DRAG_THRESHOLD = 0.02f;

template <class Handler>
Handler* AsRunning(Component* component) {
    return component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Ref<Object> Nearest(Ref<Object> object, const std::function<bool(const Handler&)>& accepts = {}) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (const auto* handler = AsRunning<Handler>(component.get()); handler && (!accepts || accepts(*handler)))
                return object;
    return {};
}

// Every running component of this type on the object hears the message, even one that refused the
// drag while its neighbour accepted it.
template <class Handler, class... Parameters, class... Args>
void Send(const Ref<Object>& object, void (Handler::*message)(Parameters...), const Args&... args) {
    if (!object)
        return;
    for (const Ref<Component>& component : object->GetAll<Component>())
        if (auto* handler = AsRunning<Handler>(component.Get()))
            Guarded(typeid(*handler), [&] { (handler->*message)(args...); });
}

} // namespace

// Systems run in the order of their first use, and this step's touches must be there before ours.
PointerRouter::PointerRouter() {
    Input::Touches();
}

Ref<Object> PointerRouter::PressTarget(Ref<Object> hit) {
    return Nearest<PointerHandler>(std::move(hit));
}

void PointerRouter::OnPhase(Phase phase) {
    if (phase != Phase::Input)
        return;
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    // A finger that leaves the list without an end would otherwise hold the gesture and lock out
    // the others.
    if (gesture && std::ranges::count(touches, gesture->fingerId, &Touch::fingerId) == 0)
        End({gesture->fingerId, TouchPhase::Canceled, gesture->last});

    for (const Touch& touch : touches) {
        if (!gesture && touch.phase == TouchPhase::Began)
            Begin(touch);
        else if (gesture && gesture->fingerId == touch.fingerId && touch.phase == TouchPhase::Moved)
            Move(touch);
        else if (gesture && gesture->fingerId == touch.fingerId && touch.phase != TouchPhase::Stationary)
            End(touch);
    }
    if (Input::WheelDelta() != 0)
        TurnWheel();
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<Object> hit = HitTest(touch.position);
    if (!hit)
        return;
    gesture = {touch.fingerId, touch.position, touch.position, hit, PressTarget(hit)};
    // Null when nothing here handles presses, which clears the selection. A touch that hits no
    // widget leaves it alone.
    selected = gesture->pressed;
    Send(selected, &PointerHandler::OnPointerDown, EventAt(touch.position));
}

void PointerRouter::Move(const Touch& touch) {
    const Vec2 travel = touch.position - gesture->start;
    // On a screen 1000 pixels wide a finger may slip 20. Emptying `hit` makes this choice once a
    // gesture: if no object accepts the first direction, the touch stays a press.
    if (gesture->hit && glm::length(travel) > DRAG_THRESHOLD * Screen::Size().x) {
        gesture->dragged = Nearest<DragHandler>(std::exchange(gesture->hit, nullptr),
                                                [&](const DragHandler& next) { return next.AcceptsDrag(travel); });
        if (gesture->dragged) {
            Send(std::exchange(gesture->pressed, nullptr), &PointerHandler::OnPointerCancel);
            Send(gesture->dragged, &DragHandler::OnBeginDrag, EventAt(touch.position));
        }
    }
    // `last` stands still until a drag begins, so the first delta holds the whole slip: pressed at
    // 100 and dragged from 125, it is 25.
    if (gesture->dragged) {
        Send(gesture->dragged, &DragHandler::OnDrag, EventAt(touch.position));
        gesture->last = touch.position;
    }
}

void PointerRouter::End(const Touch& touch) {
    // Built before the gesture is cleared, because `EventAt` reads it.
    const PointerEvent event = EventAt(touch.position);
    const Gesture ended = *std::exchange(gesture, std::nullopt);
    Send(ended.dragged, &DragHandler::OnEndDrag, event);
    if (touch.phase != TouchPhase::Ended) {
        Send(ended.pressed, &PointerHandler::OnPointerCancel);
        return;
    }
    // Tested before `OnPointerUp`, whose handler may move or remove the widget.
    const bool stayed = ended.pressed && PressTarget(HitTest(touch.position)) == ended.pressed;
    Send(ended.pressed, &PointerHandler::OnPointerUp, event);
    if (stayed)
        Send(ended.pressed, &PointerHandler::OnPointerClick, event);
}

// Asking for a vertical drag lets a wheel over a sideways strip reach the column around it.
void PointerRouter::TurnWheel() {
    Send(Nearest<DragHandler>(HitTest(Input::PointerPosition()),
                              [](const DragHandler& next) {
                                  return next.AcceptsDrag({0, 1});
                              }),
         &DragHandler::OnWheel, Input::WheelDelta());
}

} // namespace engine::ui
