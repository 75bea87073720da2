/*
 * Works out the size and place of widgets in two directions. A change travels up: it drops cached
 * content sizes, marks the rectangles above and schedules the topmost one with the stage.
 * `Arrange` then travels down through the marked branches, where a layout places the children in
 * its flow and anchors place the rest. The object's local position is always read as `origin`,
 * which layout owns, plus an offset that belongs to the caller, so layout can move a widget
 * without losing its offset.
 */
#include "engine/ui/Rect.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Choice.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

constexpr float SMALLEST_AREA_SCALE = 1e-10f;

const bool registered = RegisterComponent<Rect>("ui.Rect");

} // namespace

// The parent lists its children as raw pointers, so it must rebuild the list before using it
// again.
Rect::~Rect() {
    if (parent)
        parent->childrenStale = true;
}

void Rect::Bind(Binder& scene) {
    scene.Value("id", ids);
    BindAnchors(scene);
    BindSize(scene);
    scene.Value("margin", margin);
    scene.Value("safeArea", safeArea);
    scene.Value("clip", clips);
    scene.Value("opaque", opaque);

    Vec2 offset(GetObject().LocalPosition());
    scene.Value("x", offset.x);
    scene.Value("y", offset.y);
    SetAnchoredPosition(offset);
    FindParent();
    PlaceByAnchors(false);
}

void Rect::BindAnchors(Binder& scene) {
    Vec4 corners(anchorMin, anchorMax);
    anchored = BindChoice(scene, "anchor", corners,
                          {{"center", {0.5, 0.5, 0.5, 0.5}},
                           {"top", {0.5, 1, 0.5, 1}},
                           {"bottom", {0.5, 0, 0.5, 0}},
                           {"left", {0, 0.5, 0, 0.5}},
                           {"right", {1, 0.5, 1, 0.5}},
                           {"top-left", {0, 1, 0, 1}},
                           {"top-right", {1, 1, 1, 1}},
                           {"bottom-left", {0, 0, 0, 0}},
                           {"bottom-right", {1, 0, 1, 0}},
                           {"top-stretch", {0, 1, 1, 1}},
                           {"middle-stretch", {0, 0.5, 1, 0.5}},
                           {"bottom-stretch", {0, 0, 1, 0}},
                           {"left-stretch", {0, 0, 0, 1}},
                           {"right-stretch", {1, 0, 1, 1}},
                           {"fill", {0, 0, 1, 1}}});
    anchorMin = {corners.x, corners.y};
    anchorMax = {corners.z, corners.w};
    // The matching point of the rectangle meets the anchor: "top" gives (0.5, 1), the middle of
    // its upper edge. An explicit pivot replaces it below.
    alignment = (anchorMin + anchorMax) / 2.0f;
    anchored |= scene.Value("anchorMin", anchorMin);
    anchored |= scene.Value("anchorMax", anchorMax);
    if (scene.Value("pivot", pivot))
        alignment = pivot;
}

// Runs after `BindAnchors`, whose results it reads and may widen.
void Rect::BindSize(Binder& scene) {
    for (const int axis : {0, 1}) {
        const std::string_view name = axis == 0 ? "width" : "height";
        std::string length;
        scene.Value(name, length);
        if (const auto number = ParseFloat(length)) {
            sizing[axis] = Sizing::Fixed;
            fixedSize[axis] = *number;
        } else {
            BindChoice(scene, name, sizing[axis],
                       {{"fit", Sizing::Fit}, {"fill", Sizing::Fill}, {"auto", Sizing::Auto}});
        }
        // Between anchors that coincide there is no space to fill, so they spread over the whole
        // axis: 0.5 to 0.5 becomes 0 to 1.
        if (length == "fill" && anchorMin[axis] == anchorMax[axis]) {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
        }
        // Without a length, an anchored rectangle spans its anchors: "top-stretch" takes the
        // parent's width.
        if (length.empty() && anchored)
            sizing[axis] = Sizing::Fill;
    }
    scene.Value("minWidth", minSize.x);
    scene.Value("minHeight", minSize.y);
    scene.Value("maxWidth", maxSize.x);
    scene.Value("maxHeight", maxSize.y);
    scene.Value("grow", grow);
}

void Rect::OnEnable() {
    FindParent();
    childrenStale = true;
    contentWidth.reset();
    contentHeight.reset();
    PlaceByAnchors(false);
    RequestArrange();
    TellParent();
}

void Rect::OnDisable() {
    TellParent();
}

void Rect::OnMovedInTree(bool keptWorldTransform) {
    // Both are read before `PlaceByAnchors`, which moves the object when the new parent gives it
    // another origin.
    const Vec2 offset = AnchoredPosition();
    const Vec3 position = GetObject().LocalPosition();
    // Called once for the old parent, while `parent` still points to it, and again at the end for
    // the new one.
    TellParent();
    FindParent();
    PlaceByAnchors(false);
    // A row or a column takes the newcomer in, wherever it came from.
    if (IsInFlow() && keptWorldTransform)
        SetAnchoredPosition(Vec2(0));
    else if (keptWorldTransform)
        GetObject().SetLocalPosition(position);
    else
        SetAnchoredPosition(offset);
    TellParent();
}

void Rect::FindParent() {
    parent = nullptr;
    for (Ref<Object> above = GetObject().Parent(); above && !parent; above = above->Parent())
        parent = above->Get<Rect>();
}

// A child in the flow can change the size of its parent's content, so the news may have to climb
// further. An anchored child only needs placing again.
void Rect::TellParent() {
    if (!parent)
        return;
    parent->childrenStale = true;
    if (IsInFlow())
        parent->Invalidate();
    else
        parent->RequestArrange();
}

const std::vector<Rect*>& Rect::Children() {
    if (std::exchange(childrenStale, false)) {
        children.clear();
        CollectChildren(GetObject());
    }
    return children;
}

// Stops at the first rectangle on each branch, which collects its own children. An inactive object
// hides all that is below it.
void Rect::CollectChildren(const Object& holder) {
    for (const Object* child : holder.Children()) {
        if (!child->IsActive())
            continue;
        if (const Ref<Rect> rect = child->Get<Rect>()) {
            rect->parent = this;
            children.push_back(rect.Get());
        } else {
            CollectChildren(*child);
        }
    }
}

Vec2 Rect::AnchoredPosition() const {
    return Vec2(GetObject().LocalPosition()) - origin;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    GetObject().SetLocalPosition({origin + position, GetObject().LocalPosition().z});
}

Vec2 Rect::Size() const {
    LayOutNow();
    return size;
}

void Rect::SetSize(Vec2 newSize) {
    Fix(0, newSize.x);
    Fix(1, newSize.y);
}

void Rect::Fix(int axis, float length) {
    if (sizing[axis] == Sizing::Fixed && fixedSize[axis] == length)
        return;
    sizing[axis] = Sizing::Fixed;
    fixedSize[axis] = length;
    // Gives `LocalBox` the new size at once, without waiting for the next layout.
    PlaceByAnchors(false);
    RequestArrange();
    TellParent();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    TellParent();
}

Box Rect::ScreenBox() const {
    const Box local = LocalBox();
    const Vec2 first(GetObject().TransformPoint({local.min, 0}));
    Box bounds{first, first};
    // Under rotation or a negative scale any corner may be the outermost, so all four are
    // compared.
    for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point(GetObject().TransformPoint({local.At(corner), 0}));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

// Drops depth and undoes the rest: with a scale of 2 and the pivot at (100, 50), the point (120,
// 50) becomes (10, 0). A determinant near zero has no usable inverse.
std::optional<Vec2> Rect::ScreenToLocal(Vec2 point) const {
    const Mat4& world = GetObject().WorldMatrix();
    const glm::mat2 flat(world);
    if (std::abs(glm::determinant(flat)) < SMALLEST_AREA_SCALE)
        return std::nullopt;
    return glm::inverse(flat) * (point - Vec2(world[3]));
}

void Rect::Invalidate() {
    contentWidth.reset();
    contentHeight.reset();
    if (layout)
        RequestArrange();
    // With both sides fixed, new content cannot change this rectangle's size, so the climb ends
    // here.
    if (!parent || !GetObject().IsActive() || (sizing[0] == Sizing::Fixed && sizing[1] == Sizing::Fixed))
        return;
    if (IsInFlow())
        parent->Invalidate();
    else
        parent->RequestArrange();
}

bool Rect::IsInFlow() const {
    return !anchored && parent && parent->layout;
}

// The minimum wins over a smaller maximum: limits of 100 and 50 give 100.
float Rect::Limit(int axis, float length) const {
    return std::max(std::min(length, maxSize[axis]), minSize[axis]);
}

// Beside a layout, a graphic that does not keep its shape has no say in the size.
bool Rect::IsSizedByGraphic() const {
    return graphic && (!layout || graphic->KeepsShape());
}

float Rect::WantedWidth() {
    if (sizing[0] == Sizing::Fixed)
        return fixedSize.x;
    // The height at a width of 1 is the ratio of the sides: 0.5 with a fixed height of 60 gives a
    // width of 120.
    if (!layout && graphic && sizing[1] == Sizing::Fixed && graphic->KeepsShape())
        return Limit(0, fixedSize.y / graphic->NaturalHeight(1));
    if (!contentWidth)
        contentWidth = std::max(layout ? layout->NaturalWidth() : 0, IsSizedByGraphic() ? graphic->NaturalWidth() : 0);
    return Limit(0, *contentWidth);
}

float Rect::WantedHeight(float width) {
    if (sizing[1] == Sizing::Fixed)
        return fixedSize.y;
    // The height depends on the width, so the cached value serves only the width it was measured
    // for.
    if (!contentHeight || contentHeight->x != width)
        contentHeight = {width, std::max(layout ? layout->NaturalHeight(width) : 0,
                                         IsSizedByGraphic() ? graphic->NaturalHeight(width) : 0)};
    return Limit(1, contentHeight->y);
}

Insets Rect::Margins() const {
    if (!safeArea || !parent)
        return margin;
    const Ref<Canvas> home = GetObject().GetInParents<Canvas>();
    // The insets come in pixels and the margins are in canvas units: 90 pixels at a scale of 3 add
    // 30.
    const Vec4 notch = Screen::SafeInsets() / (home ? home->Scale() : 1);
    return {margin.left + notch.x, margin.top + notch.w, margin.right + notch.z, margin.bottom + notch.y};
}

// Without `measure`, a size that depends on content stays as it was, and only fixed and filling
// sides are settled.
void Rect::PlaceByAnchors(bool measure) {
    const Box around = parent ? parent->LocalBox() : Box();
    const Box span = Box{around.At(anchorMin), around.At(anchorMax)}.Shrunk(Margins());

    Vec2 wanted = size;
    for (const int axis : {0, 1}) {
        if (sizing[axis] == Sizing::Fixed)
            wanted[axis] = fixedSize[axis];
        else if (sizing[axis] == Sizing::Fill && !IsInFlow())
            wanted[axis] = Limit(axis, span.Size()[axis]);
        else if (measure)
            wanted[axis] = axis == 0 ? WantedWidth() : WantedHeight(wanted.x);
        // The width must be final before the next turn of the loop, which measures the height from
        // it.
        if (measure && axis == 0 && sizing[0] == Sizing::Auto && parent)
            wanted.x = Limit(0, std::min(wanted.x, around.Size().x - Margins().Sum().x));
    }

    // In the flow, the origin stays where the layout put it. Elsewhere, alignment shares out the
    // spare room: a width of 100 in a span from 0 to 300 starts at 200 when aligned to 1.
    const Vec2 low = IsInFlow() ? origin - wanted * pivot : span.min + (span.Size() - wanted) * alignment;
    Place(low, wanted);
}

// The offset is carried over to the new origin, so a widget that is shifted or in mid-tween keeps
// its shift. A new size only sets flags: `Arrange` reads them on its way down, and `Fix` and
// `OnEnable` make their own request.
void Rect::Place(Vec2 low, Vec2 newSize) {
    if (const Vec2 newOrigin = low + newSize * pivot; newOrigin != origin) {
        const Vec2 offset = AnchoredPosition();
        origin = newOrigin;
        SetAnchoredPosition(offset);
    }
    if (newSize != size) {
        size = newSize;
        arrangeChildren = arrangeBelow = true;
    }
}

void Rect::RequestArrange() {
    arrangeChildren = arrangeBelow = true;
    if (!GetObject().IsActive())
        return;
    // `Arrange` starts at the top and skips unmarked branches, so each rectangle on the way must
    // be marked.
    Rect* top = this;
    while (top->parent) {
        top = top->parent.Get();
        top->arrangeBelow = true;
    }
    Stage::Current().Schedule(*top);
}

void Rect::Arrange() {
    // Cleared before the work, so that a request made meanwhile is not wiped out.
    arrangeBelow = false;
    if (std::exchange(arrangeChildren, false)) {
        if (layout)
            layout->Arrange();
        for (Rect* child : Children())
            if (!child->IsInFlow())
                child->PlaceByAnchors(true);
    }
    // A second pass, because placing a child above may have resized and so marked it.
    for (Rect* child : Children())
        if (child->arrangeBelow)
            child->Arrange();
}

void LayOutNow() {
    Stage::Current().LayOut();
}

} // namespace engine::ui
