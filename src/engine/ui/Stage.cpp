/*
 * Keeps the canvases sorted by order, lays out the rectangles scheduled since the last pass and
 * flattens the active trees into lists of items. Drawing and hit testing both work on such a list,
 * whose order runs from bottom to top. In a frame PrepareDraw has to come first: it creates the
 * painter and stores the overlay picture that CoversScene and DrawOverlay read afterwards.
 */
#include "engine/ui/Stage.h"

#include "engine/input/Input.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerRouter.h"

namespace engine::ui {
namespace {

bool CoversScreen(const Box& box) {
    // Allows half a pixel of rounding: a box from 0.3 to 1079.7 still covers a width of 1080.
    const Vec2 tolerance(0.5f);
    return box.Contains(tolerance) && box.Contains(Screen::Size() - tolerance);
}

} // namespace

Stage::Stage() : screenSize(Screen::Size()), safeInsets(Screen::SafeInsets()) {
    World::Use<PointerRouter>();
    Renderer::SetHook(*this, GetLifetime());
}

// Defined where Painter.h is included, since destroying the unique_ptr needs the complete type.
Stage::~Stage() = default;

void Stage::Add(Canvas& canvas) {
    // Dead references must go first, because the search below reads Order through every remaining
    // one.
    std::erase_if(canvases, [](const Ref<Canvas>& known) { return !known; });
    // Among equal orders the newcomer goes last, and so lies on top.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.Order(), {}, &Canvas::Order), &canvas);
}

void Stage::Schedule(Rect& top) {
    if (std::ranges::find(scheduled, &top, &Ref<Rect>::Get) == scheduled.end())
        scheduled.emplace_back(&top);
}

void Stage::OnPhase(Phase phase) {
    if (phase == Phase::Layout)
        LayOut();
}

void Stage::LayOut() {
    // Comes before the list is taken, so that whatever a new screen size schedules is arranged in
    // this same pass.
    FollowScreen();
    // The exchange empties the list up front: a Schedule call made during Arrange lands in the new
    // list and waits for the next pass, instead of disturbing this loop. Inactive tops are
    // dropped, not kept.
    for (const Ref<Rect>& top : std::exchange(scheduled, {}))
        if (top && top->GetObject().IsActive())
            top->Arrange();
}

void Stage::FollowScreen() {
    if (screenSize == Screen::Size() && safeInsets == Screen::SafeInsets())
        return;
    screenSize = Screen::Size();
    safeInsets = Screen::SafeInsets();
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas)
            canvas->FitScreen();
    InvalidateAll();
}

void Stage::InvalidateAll() {
    for (const Ref<Rect>& rect : FindComponents<Rect>())
        rect->RequestArrange();
}

void Stage::SetTranslator(Translator newTranslator, bool newRightToLeft) {
    // Must be stored before the loop, as each label reads it back through the stage.
    translator = std::move(newTranslator);
    for (const Ref<Text>& label : FindComponents<Text>(true))
        label->Translate();
    if (std::exchange(rightToLeft, newRightToLeft) != newRightToLeft)
        InvalidateAll();
}

Stage::Picture Stage::Overlay(bool keepCovered) {
    LayOut();
    Picture picture{.keepsCovered = keepCovered};
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->IsOverlay())
            Collect(canvas->GetRect(), {.canvasScale = canvas->Scale(), .clip = {Vec2(0), screenSize}}, picture);
    return picture;
}

// Walks parent before children. The item is passed by value, so what a rectangle adds reaches its
// descendants but not its siblings: groups of alpha 0.5 inside each other give 0.25.
void Stage::Collect(Rect& rect, Item item, Picture& picture) {
    if (!rect.GetObject().IsActive() || (rect.canvas && !rect.canvas->IsEnabled()))
        return;
    if (rect.canvas)
        item.touchable &= rect.canvas->takesTouches;
    if (rect.group && rect.group->IsEnabled()) {
        item.alpha *= rect.group->Alpha();
        item.touchable &= rect.group->blocksTouches;
    }
    // Everything gathered so far lies beneath a full-screen opaque rectangle, so the list starts
    // again from here.
    if (rect.opaque && !picture.keepsCovered && item.alpha >= 1 &&
        CoversScreen(rect.ScreenBox().Intersection(item.clip)))
        picture = {.opaque = true};

    item.rect = &rect;
    item.graphic = rect.graphic && rect.graphic->IsEnabled() ? rect.graphic.Get() : nullptr;
    picture.items.push_back(item);

    // Applied after the push: the rectangle itself is not cut by its own clip, only its children
    // are.
    if (rect.clips)
        item.clip = item.clip.Intersection(rect.ScreenBox());
    item.shift += rect.contentShift * item.canvasScale;
    for (Rect* child : rect.Children())
        if (!child->canvas || !child->canvas->IsInWorld())
            Collect(*child, item, picture);
}

const Stage::Item* Stage::Picture::Hit(Vec2 point) const {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // The clip is tested apart from the box, so a touch margin can't reach outside the clipped
        // area.
        if (!item->graphic || !item->graphic->TakesTouches() || !item->touchable || !item->clip.Contains(point))
            continue;
        const Vec2 margin(item->graphic->TouchMargin());
        const Box box = item->rect->LocalBox();
        const auto local = item->rect->ScreenToLocal(point);
        // The pointer leads into this picture's items and is valid only as long as they are.
        if (local && Box{box.min - margin, box.max + margin}.Contains(*local))
            return &*item;
    }
    return nullptr;
}

void Stage::PrepareDraw(DrawStats& stats) {
    if (!painter)
        painter = std::make_unique<Painter>();
    painter->BeginPicture();
    // Hidden items are already left out here, so no camera picture is taken for a view that lies
    // under an opaque rectangle.
    prepared = Overlay();
    for (const Item& item : prepared.items)
        if (auto* view = dynamic_cast<CameraView*>(item.graphic); view && item.alpha > 0)
            view->TakePicture(item.canvasScale, stats);
}

void Stage::DrawInScene(const View& view, DrawStats& stats) {
    Picture signs;
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->IsInWorld() && view.mask.Has(canvas->GetObject().GetLayer()))
            Collect(canvas->GetRect(), {}, signs);
    painter->DrawInScene(signs.items, view, stats);
}

void Stage::DrawOverlay(const gl::Target& target, DrawStats& stats) {
    painter->DrawOverlay(prepared.items, target, stats);
}

} // namespace engine::ui
