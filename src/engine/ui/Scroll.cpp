/*
 * Moves a content rectangle along one axis, by an offset that runs from 0 at the start to `Range`
 * at the end. Drags, the wheel and calls from code set the offset directly. Each late update
 * either measures the finger's speed or, with no finger down, lets `Settle` move the content.
 * `Pages` replaces the range and the settling, so that the content rests on whole pages.
 */
#include "engine/ui/Scroll.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

// Speeds are in canvas units a step.
constexpr float FRICTION = 0.955f;
constexpr float SLOWEST_COAST = 0.3f;
constexpr float FLICK_SMOOTHING = 0.5f;
constexpr float PULL_PAST_END = 0.4f;
constexpr float BRAKE_PAST_END = 0.55f;
constexpr float SPRING = 0.2f;
constexpr float SNAP_DISTANCE = 0.5f;
constexpr float WHEEL_STEP = 140;
constexpr float PAGE_FLICK_SPEED = 10;
constexpr float PAGE_TURN_SHARE = 0.25f;

const bool registered = RegisterComponent<Scroll>("ui.Scroll") && RegisterComponent<Pages>("ui.Pages");

// Covers a fifth of the distance each step, from 100 to 80 to 64 on the way to 0. The snap at the
// end makes it arrive.
float SpringTowards(float from, float to) {
    return std::abs(to - from) < SNAP_DISTANCE ? to : Lerp(from, to, SPRING);
}

} // namespace

void Scroll::Bind(Binder& scene) {
    scene.Value("horizontal", horizontal);
}

// Needs an object named "Content" with a `Rect` on it. The result is kept after the first search.
Rect& Scroll::Content() const {
    if (!content)
        content = GetObject().Find("Content")->Get<Rect>();
    return *content;
}

float Scroll::Range() const {
    const Vec2 excess = Content().Size() - GetRect().Size();
    return std::max(horizontal ? excess.x : excess.y, 0.0f);
}

// Grows towards the end on either axis: a row's content moves left for that, and a column's moves
// up.
float Scroll::Offset() const {
    const Vec2 position = Content().AnchoredPosition();
    return horizontal ? -position.x : position.y;
}

void Scroll::SetOffset(float offset) {
    if (offset != Offset())
        Content().SetAnchoredPosition(horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

float Scroll::Progress() const {
    const float range = Range();
    return range > 0 ? Offset() / range : 0;
}

void Scroll::SetProgress(float progress) {
    Content().Invalidate();
    velocity = 0;
    SetOffset(Clamp01(progress) * Range());
}

void Scroll::SetVerticalPosition(float position) {
    if (!horizontal)
        SetProgress(1 - position);
}

void Scroll::SetHorizontalPosition(float position) {
    if (horizontal)
        SetProgress(position);
}

void Scroll::ScrollTo(const Object& item) {
    Content().Invalidate();
    // Asking for the range lays the content out, so it comes before the positions are read.
    const float range = Range();
    const Vec2 inContent(Content().GetObject().InverseTransformPoint(item.Position()));
    const Box all = Content().LocalBox();
    // Something 500 below the top, in a view 400 high, wants an offset of 300. At 100 it would
    // want -100, which is clamped to 0.
    const Vec2 fromStart = Vec2(inContent.x - all.min.x, all.max.y - inContent.y) - GetRect().Size() / 2.0f;
    velocity = 0;
    SetOffset(std::clamp(horizontal ? fromStart.x : fromStart.y, 0.0f, range));
}

void Scroll::ScrollToStart(const Rect& item) {
    Content().Invalidate();
    const float range = Range();
    const Box box = item.LocalBox();
    const Vec3 corner = item.GetObject().TransformPoint(Vec3(box.min.x, box.max.y, 0));
    const Vec2 inContent(Content().GetObject().InverseTransformPoint(corner));
    const Box all = Content().LocalBox();
    const Vec2 fromStart(inContent.x - all.min.x, all.max.y - inContent.y);
    velocity = 0;
    SetOffset(std::clamp(horizontal ? fromStart.x : fromStart.y, 0.0f, range));
}

bool Scroll::Shows(const Rect& item) const {
    return !GetRect().ScreenBox().Intersection(item.ScreenBox()).IsEmpty();
}

bool Scroll::AcceptsDrag(Vec2 direction) const {
    return (std::abs(direction.x) >= std::abs(direction.y)) == horizontal;
}

void Scroll::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = 0;
    lastOffset = Offset();
}

void Scroll::OnDrag(const PointerEvent& event) {
    const float pixels = horizontal ? -event.delta.x : event.delta.y;
    const float offset = Offset();
    const float wanted = offset + pixels / GetObject().GetInParents<Canvas>()->Scale();
    // The limits stretch to the present offset, so only movement further out is resisted. With a
    // range of 500, a pull from 500 to 550 gets to 520, while a pull back inwards counts in full.
    const float resisted = std::clamp(wanted, std::min(offset, 0.0f), std::max(offset, Range()));
    SetOffset(Lerp(resisted, wanted, PULL_PAST_END));
}

void Scroll::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void Scroll::OnWheel(float notches) {
    velocity = 0;
    SetOffset(std::clamp(Offset() - notches * WHEEL_STEP, 0.0f, Range()));
}

void Scroll::OnDisable() {
    dragging = false;
    velocity = 0;
}

void Scroll::OnLateUpdate() {
    // Averaging smooths uneven steps, and a finger that rests before it lifts loses half the speed
    // each step.
    if (dragging)
        velocity = Lerp(velocity, Offset() - std::exchange(lastOffset, Offset()), FLICK_SMOOTHING);
    else
        Settle();
}

// Past an end the speed drops faster while the spring pulls back: at 490 of 500 with a speed of
// 20, the content reaches 510, is drawn back to 508 and keeps a speed of 11.
void Scroll::Settle() {
    const float offset = Offset() + velocity;
    const float inRange = std::clamp(offset, 0.0f, Range());
    velocity *= offset == inRange ? FRICTION : BRAKE_PAST_END;
    if (std::abs(velocity) < SLOWEST_COAST)
        velocity = 0;
    SetOffset(SpringTowards(offset, inRange));
}

void Pages::Bind(Binder& scene) {
    horizontal = true;
    scene.Operation("Next", {this, &Pages::Next});
    scene.Operation("Previous", {this, &Pages::Previous});
}

int Pages::Count() const {
    return static_cast<int>(std::ranges::count_if(Content().GetObject().Children(), [](const Object* page) {
        return page->IsActiveSelf() && !page->IsAwaitingDestruction();
    }));
}

float Pages::PageWidth() const {
    return GetRect().Size().x;
}

float Pages::Range() const {
    return static_cast<float>(std::max(Count() - 1, 0)) * PageWidth();
}

void Pages::GoTo(int page) {
    // With no pages the upper bound is -1, and this order of `min` and `max` still gives 0.
    page = std::max(0, std::min(page, Count() - 1));
    // Only the number changes here. `Settle` slides the content over in the steps that follow.
    if (std::exchange(current, page) != page)
        onPageChanged.Raise(page);
}

bool Pages::IsMirrored() const {
    const Ref<Layout> pages = Content().GetObject().Get<Layout>();
    return pages && pages->IsMirrored();
}

// Of five mirrored pages, page 0 lies in slot 4.
int Pages::Slot(int page) const {
    return IsMirrored() ? Count() - 1 - page : page;
}

void Pages::JumpTo(int page) {
    current = std::max(0, std::min(page, Count() - 1));
    SetOffset(static_cast<float>(Slot(current)) * PageWidth());
}

void Pages::OnEndDrag(const PointerEvent& event) {
    Scroll::OnEndDrag(event);
    const float turned = Offset() / PageWidth() - static_cast<float>(Slot(current));
    // A fast flick must agree with the side the content was pulled to. A slow drag must pass a
    // quarter of a page: at 390 with pages 300 wide, slot 1 is 0.3 behind, so the page turns.
    // Mirroring swaps next and previous.
    if (std::abs(velocity) > PAGE_FLICK_SPEED ? velocity * turned > 0 : std::abs(turned) > PAGE_TURN_SHARE)
        GoTo(current + ((turned > 0) != IsMirrored() ? 1 : -1));
}

// Speed plays no part here, since a flick has already chosen the page.
void Pages::Settle() {
    SetOffset(SpringTowards(Offset(), static_cast<float>(Slot(current)) * PageWidth()));
}

} // namespace engine::ui
