#pragma once

#include "engine/ui/Pointer.h"

namespace engine::ui {

/// A clipped view of a longer column or row, which coasts after a flick and springs back at its ends.
class Scroll : public Widget, public DragHandler {
public:
    /// What moves; make new rows below its object.
    Rect& Content() const;

    // Setting a position lays the content out first, without the rows that await destruction.
    /// 1 at the top.
    float VerticalPosition() const { return horizontal ? 1 : 1 - Progress(); }
    void SetVerticalPosition(float position);
    /// 0 at the left.
    float HorizontalPosition() const { return horizontal ? Progress() : 0; }
    void SetHorizontalPosition(float position);
    /// Brings the middle of something in the content as near to the middle of the view as it goes.
    void ScrollTo(const Object& item);
    /// Brings the top of something in the content (its left, in a row) as near to that of the view as it goes, so
    /// that a section opens with its heading and nothing of the section before it.
    void ScrollToStart(const Rect& item);
    /// Whether some of something in the content lies inside the view, where it was last put.
    bool Shows(const Rect& item) const;
    void StopMovement() { velocity = 0; }

protected:
    void Bind(Binder& scene) override;
    void OnDisable() override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// How far the content can move.
    virtual float Range() const;
    /// Moves the content for one step in which no finger holds it.
    virtual void Settle();
    float Offset() const;
    void SetOffset(float offset);

    bool horizontal = false;
    float velocity = 0;

private:
    void OnLateUpdate() override;
    float Progress() const;
    void SetProgress(float progress);

    mutable Ref<Rect> content;
    bool dragging = false;
    float lastOffset = 0;
};

/// Pages side by side, which snap into place. With `mirror="true"` they turn round in a language written from right
/// to left: the first on the right, and the next comes in from the left.
class Pages : public Scroll {
public:
    /// Raised on a change only, by a swipe or from code.
    Event<int> onPageChanged;

    int Count() const;
    int Current() const { return current; }
    /// Clamped to the pages there are.
    void GoTo(int page);
    /// At once, and without raising the event.
    void JumpTo(int page);
    void Next() { GoTo(current + 1); }
    void Previous() { GoTo(current - 1); }

private:
    void Bind(Binder& scene) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float) override {}
    float Range() const override;
    void Settle() override;
    float PageWidth() const;
    bool IsMirrored() const;
    /// Where a page lies in the strip, from its left: the other way round when the pages are mirrored.
    int Slot(int page) const;

    int current = 0;
};

} // namespace engine::ui
