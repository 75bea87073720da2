#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

#include <limits>
#include <optional>

namespace engine::ui {

class Canvas;
class Graphic;
class Group;
class Layout;

/// Where a rectangle's width or height comes from.
enum class Sizing {
    Fixed,
    /// What it holds: its text, its sprite or its row of children.
    Fit,
    /// The space between its anchors; in a row or a column, what the others leave.
    Fill,
    /// Like `Fit`, but as wide as the column that it is in, and gives way where room is short.
    Auto,
};

/// The place and size of a widget, in canvas units. The object's own position is the rectangle's pivot, and may be
/// set or tweened like any other; on a screen canvas, world space is pixels from the lower left.
class Rect : public Component {
public:
    ~Rect() override;

    /// The offset from where its anchors, or its row or column, put it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Brings the layout up to date first.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { Fix(0, width); }
    void SetHeight(float height) { Fix(1, height); }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }

    /// Around the pivot, as of the last layout.
    Box LocalBox() const { return {-size * pivot, size * (1.0f - pivot)}; }
    /// The bounds in pixels, as of the last layout.
    Box ScreenBox() const;
    /// Empty while the rectangle is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 point) const;

    const std::vector<std::string>& Ids() const { return ids; }
    /// The active rectangles below this one, looking through plain objects, in tree order.
    const std::vector<Rect*>& Children();
    Rect* Parent() const { return parent.Get(); }

    /// Says that what the rectangle holds has changed size.
    void Invalidate();
    /// Whether its parent's row or column places it.
    bool IsInFlow() const;

    /// Moves the picture of the children, and nothing else.
    Vec2 contentShift{0};

private:
    friend class Canvas;
    friend class Graphic;
    friend class Group;
    friend class Layout;
    friend class Stage;

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMovedInTree(bool keptWorldTransform) override;

    void BindAnchors(Binder& scene);
    void BindSize(Binder& scene);
    void Fix(int axis, float length);
    void FindParent();
    void TellParent();
    void CollectChildren(const Object& holder);

    float Limit(int axis, float length) const;
    bool IsSizedByGraphic() const;
    float WantedWidth();
    float WantedHeight(float width);
    Insets Margins() const;
    void PlaceByAnchors(bool measure);
    void Place(Vec2 low, Vec2 newSize);
    void RequestArrange();
    void Arrange();

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    /// The point of the rectangle that meets its anchor.
    Vec2 alignment{0.5f};
    Insets margin;
    Sizing sizing[2] = {Sizing::Fit, Sizing::Fit};
    Vec2 fixedSize{0}, minSize{0}, maxSize{std::numeric_limits<float>::max()};
    float grow = 1;
    bool anchored = false;
    bool safeArea = false;
    bool clips = false;
    bool opaque = false;
    std::vector<std::string> ids;

    Vec2 size{0};
    /// The pivot's local position when the anchored position is zero.
    Vec2 origin{0};
    std::optional<float> contentWidth;
    /// The height of the content (y) at the width last asked about (x).
    std::optional<Vec2> contentHeight;
    bool arrangeChildren = true;
    bool arrangeBelow = true;
    bool childrenStale = true;

    Ref<Rect> parent;
    std::vector<Rect*> children;
    Ref<Graphic> graphic;
    Ref<Layout> layout;
    Ref<Group> group;
    Ref<Canvas> canvas;
};

/// Settles every pending change of layout now, rather than at the end of the step.
void LayOutNow();

} // namespace engine::ui
