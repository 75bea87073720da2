/*
 * Answers questions about the widgets on show by walking the items of the stage's overlay picture,
 * which run from bottom to top. Reaches is the shared test of touch: it hits the picture at a
 * widget's centre and asks whether the topmost item there belongs to that widget. The other
 * helpers judge whether an item can be seen, covers the screen or leaves its surroundings. Most
 * queries take a fresh picture and filter it, so their results describe only the moment of the
 * call.
 */
#include "engine/ui/Inspect.h"

#include "engine/base/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Stage.h"
#include <fmt/format.h>

namespace engine::ui::inspect {
namespace {

constexpr float FAINTEST_ALPHA = 0.01f;
constexpr float TOLERANCE_PIXELS = 2;

bool HasId(const Object& object, std::string_view id) {
    const Ref<Rect> rect = object.Get<Rect>();
    return object.Name() == id || (rect && std::ranges::count(rect->Ids(), id) > 0);
}

// Uses up the path from its end: the last id must be the object's own, and the rest are sought
// among its ancestors, with gaps allowed. Thus "a/b" also fits a `b` several levels inside an `a`.
// The path must not be empty.
bool Matches(const Object& object, std::vector<std::string> path) {
    if (!HasId(object, path.back()))
        return false;
    path.pop_back();
    for (Ref<Object> above = object.Parent(); above && !path.empty(); above = above->Parent())
        if (HasId(*above, path.back()))
            path.pop_back();
    return path.empty();
}

bool Reaches(const Stage::Picture& picture, const Object& widget) {
    const Stage::Item* hit = picture.Hit(Centre(widget));
    if (!hit)
        return false;
    Object& top = hit->rect->GetObject();
    // A label or an icon is as good a place to touch as the button that holds it.
    return top.IsInside(widget) || (widget.IsInside(top) && PointerRouter::PressTarget(&top));
}

// A group's fading and the graphic's own alpha multiply, so either can hide it; so can a clip that
// leaves nothing of its box.
bool IsSeen(const Stage::Item& item) {
    return item.graphic && item.alpha * item.graphic->GetColor().a > FAINTEST_ALPHA &&
           !item.rect->ScreenBox().Intersection(item.clip).IsEmpty();
}

// Checking two opposite corners is enough for upright boxes. A box that ends at 101.5 still counts
// as within one that ends at 100.
bool IsWithin(const Box& box, const Box& around) {
    const Vec2 tolerance(TOLERANCE_PIXELS);
    const Box loose{around.min - tolerance, around.max + tolerance};
    return loose.Contains(box.min) && loose.Contains(box.max);
}

bool IsBlocker(const Stage::Item& item) {
    // The screen is the inner box here: the item has to cover all of it, not merely lie on it.
    return item.graphic && item.graphic->TakesTouches() && IsWithin({Vec2(0), Screen::Size()}, item.rect->ScreenBox());
}

bool SticksOut(const Rect& label) {
    // Climbs as long as a layout places the rectangle, comparing each level with its parent. Pages
    // lie outside their parent by design, and a rectangle moved from its laid-out position is not
    // held against the layout.
    for (const Rect* rect = &label; rect->IsInFlow(); rect = rect->Parent())
        if (rect->Parent()->GetComponent<Layout>()->GetFlow() != Layout::Flow::Pages &&
            rect->AnchoredPosition() == Vec2(0) && !IsWithin(rect->ScreenBox(), rect->Parent()->ScreenBox()))
            return true;
    // Inside a scroll, lying off the screen is normal, since it can be brought back.
    return !label.GetObject().GetInParents<Scroll>() && !IsWithin(label.ScreenBox(), {Vec2(0), Screen::Size()});
}

} // namespace

std::vector<Ref<Object>> ActiveWidgets() {
    std::vector<Ref<Object>> widgets;
    for (const Stage::Item& item : Stage::Current().Overlay(true).items)
        widgets.emplace_back(item.rect->GetObject());
    return widgets;
}

std::vector<Ref<Object>> Find(std::string_view id) {
    std::optional<int> only;
    if (const std::size_t bracket = id.rfind('['); bracket != id.npos && id.ends_with(']')) {
        // For "b[2]" the bracket is at 1 and the size is 4, so one character, "2", is parsed and
        // "b" remains as the id.
        only = ParseInt(id.substr(bracket + 1, id.size() - bracket - 2));
        id = id.substr(0, bracket);
    }
    const std::vector<std::string> path = Split(id, '/');
    std::vector<Ref<Object>> found;
    int index = 0;
    // The index moves on only after a match, because the conditions before it short-circuit; it
    // therefore counts matches and not items. Checking for an empty path first keeps Matches from
    // reading a last element that is not there.
    for (const Stage::Item& item : Stage::Current().Overlay().items)
        if (!path.empty() && Matches(item.rect->GetObject(), path) && (!only || *only == index++))
            found.emplace_back(item.rect->GetObject());
    return found;
}

Vec2 Centre(const Object& widget) {
    // Boxes may be out of date after a change, so the layout is settled before one is read. The
    // widget must have a Rect.
    LayOutNow();
    return widget.Get<Rect>()->ScreenBox().Centre();
}

std::optional<Vec2> TapPoint(std::string_view id) {
    const Stage::Picture picture = Stage::Current().Overlay();
    for (const Ref<Object>& widget : Find(id))
        if (Reaches(picture, *widget))
            return Centre(*widget);
    return std::nullopt;
}

std::vector<std::string> Tappable() {
    const Stage::Picture picture = Stage::Current().Overlay();
    std::vector<std::string> ids;
    for (const Stage::Item& item : picture.items) {
        Object& object = item.rect->GetObject();
        const Ref<Control> control = object.Get<Control>();
        // Only an object that is its own press target is listed, which leaves out the labels and
        // icons inside a button. One without a Control may still qualify.
        if (item.rect->Ids().empty() || PointerRouter::PressTarget(&object).Get() != &object ||
            (control && !control->IsInteractable()) || !Reaches(picture, object))
            continue;
        // Rows made from one template may share an id, which is listed once.
        if (std::ranges::count(ids, item.rect->Ids().front()) == 0)
            ids.push_back(item.rect->Ids().front());
    }
    return ids;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    // The cast gives null for other graphics and for items that have none, so both are passed
    // over.
    for (const Stage::Item& item : Stage::Current().Overlay().items)
        if (const auto* label = dynamic_cast<const Text*>(item.graphic); label && IsSeen(item))
            if (std::string text = label->PlainText(); !text.empty())
                texts.push_back(std::move(text));
    return texts;
}

std::vector<std::string> OverflowingTexts(const Object& root) {
    std::vector<std::string> texts;
    for (const Stage::Item& item : Stage::Current().Overlay().items) {
        auto* label = dynamic_cast<Text*>(item.graphic);
        if (!label || !label->GetObject().IsInside(root) || label->PlainText().empty())
            continue;
        // Text too long for its box is reported even while faded out or clipped; its position
        // matters only when it can be seen.
        if (label->Overflows() || (IsSeen(item) && SticksOut(*item.rect)))
            texts.push_back(label->PlainText());
    }
    return texts;
}

std::vector<std::string> UnreachableControls(const Object& root) {
    Stage::Picture picture = Stage::Current().Overlay();
    std::vector<std::string> names;
    // Goes from the top down, so that controls on a blocking layer are tested with that layer in
    // place, and those beneath it after it has gone.
    for (std::size_t index = picture.items.size(); index-- > 0;) {
        const Stage::Item item = picture.items[index];
        const Object& object = item.rect->GetObject();
        if (!object.IsInside(root) || !item.touchable)
            continue;
        if (IsBlocker(item)) {
            // Drops the blocker and everything above it from this copy of the picture, so later
            // calls to Reaches no longer hit them.
            picture.items.resize(index);
            continue;
        }
        const Ref<Control> control = object.Get<Control>();
        if (!control || !control->IsRunning() || item.rect->ScreenBox().IsEmpty())
            continue;
        const bool scrolledAway = object.GetInParents<Scroll>() && !item.clip.Contains(Centre(object));
        if (!scrolledAway && !Reaches(picture, object))
            names.push_back(object.Name());
    }
    return names;
}

std::vector<std::string> SmallControls(const Object& root, float smallestSide) {
    std::vector<std::string> names;
    for (const Stage::Item& item : Stage::Current().Overlay().items) {
        const Object& object = item.rect->GetObject();
        const Ref<Control> control = object.Get<Control>();
        if (!object.IsInside(root) || !item.touchable || !item.graphic || !item.graphic->TakesTouches() || !control ||
            !control->IsRunning() || !control->IsInteractable())
            continue;
        // The margin counts on both sides: a control 30 wide with a margin of 5 measures 40.
        // LocalBox leaves out the scale of the screen, so the limit is in canvas units.
        const Vec2 side = item.rect->LocalBox().Size() + 2 * item.graphic->TouchMargin();
        if (std::min(side.x, side.y) < smallestSide)
            names.push_back(fmt::format("{} {:.0f}x{:.0f}", object.Name(), side.x, side.y));
    }
    return names;
}

} // namespace engine::ui::inspect
