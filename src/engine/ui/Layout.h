#pragma once

#include "engine/ui/Widget.h"

#include <span>

namespace engine::ui {

/// Lines up a rectangle's children, except those with an anchor of their own.
class Layout : public Widget {
public:
    /// `Pages` puts them side by side, each as large as the rectangle.
    enum class Flow { Row, Column, Grid, Pages };

    Flow GetFlow() const { return flow; }
    void SetGap(float newGap);
    void SetPadding(Insets newPadding);
    /// Turned round for a language written from right to left, where `mirror` allows it. Mirrored pages run from
    /// the right: the first lies at the right end of their strip.
    bool IsMirrored() const;

private:
    friend class Rect;

    void Bind(Binder& scene) override;
    void OnCreate() override;

    std::vector<Rect*> Items() const;
    std::vector<float> Widths(const std::vector<Rect*>& items, float available) const;
    std::vector<float> RowWidths(const std::vector<Rect*>& items, float available) const;
    std::vector<float> LineHeights(const std::vector<Rect*>& items, const std::vector<float>& widths) const;
    void FitLines(const std::vector<Rect*>& items, std::vector<float>& heights, float available) const;
    std::vector<float> Starts(std::span<const float> lengths, float available, bool alongFlow) const;
    int PerLine(int itemCount) const;
    float CellWidth(float available) const;

    float NaturalWidth() const;
    float NaturalHeight(float width) const;
    void Arrange() const;

    Flow flow = Flow::Column;
    float gap = 0;
    Insets padding;
    int columns = 2;
    /// From the start (0) to the end (1): along the flow, and across it.
    float justify = 0.5f, align = 0.5f;
    bool spread = false;
    bool mirror = true;
};

} // namespace engine::ui
