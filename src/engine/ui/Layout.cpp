/*
 * Measures a rectangle's children and places them in a row, a column, a grid or pages. Arrange
 * settles widths first, since heights depend on them, then fits the lines to the room and turns
 * both into starting offsets. NaturalWidth and NaturalHeight report the wanted size from the same
 * measurements, so measuring and placing agree. Items supplies the children in one order
 * throughout, and widths and heights are matched to them by index. Setters only invalidate the
 * rectangle and move nothing themselves.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Choice.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<Layout>("ui.Layout");

float Total(std::span<const float> lengths, float gap) {
    // There is one gap fewer than there are lengths; the floor of 1 keeps an empty list from
    // wrapping round below zero.
    const auto gaps = static_cast<float>(std::max<std::size_t>(lengths.size(), 1) - 1);
    return std::accumulate(lengths.begin(), lengths.end(), gap * gaps);
}

/// Takes `excess` from the longest of these, so that short labels keep their size beside a long one.
void Trim(std::vector<float*> lengths, float excess) {
    // Shortest first, so that what a short length leaves of its equal share passes on to the
    // longer ones.
    std::ranges::sort(lengths, [](const float* a, const float* b) { return *a < *b; });
    float budget = -excess;
    for (const float* length : lengths)
        budget += *length;
    for (std::size_t index = 0; index < lengths.size(); ++index) {
        float& length = *lengths[index];
        // Lengths of 20, 50 and 100 with an excess of 60 have a budget of 110. The first keeps 20,
        // as its share would be 36.7; the other two get 45 each. An excess beyond the total leaves
        // zeros.
        length = std::clamp(budget / static_cast<float>(lengths.size() - index), 0.0f, length);
        budget -= length;
    }
}

} // namespace

void Layout::Bind(Binder& scene) {
    BindChoice(scene, "flow", flow,
               {{"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}, {"pages", Flow::Pages}});
    BindChoice(scene, "align", align, {{"start", 0}, {"center", 0.5f}, {"end", 1}});
    BindChoice(scene, "justify", justify, {{"start", 0}, {"center", 0.5f}, {"end", 1}, {"spread", -1}});
    // The -1 is only a marker for "spread". It is replaced by the middle because Starts still uses
    // justify where there is nothing to spread, as with a single item.
    spread = justify < 0;
    if (spread)
        justify = 0.5f;
    scene.Value("gap", gap);
    scene.Value("padding", padding);
    scene.Value("mirror", mirror);
    // PerLine returns this number and line counts are divided by it, so zero must not get through.
    if (scene.Value("columns", columns) && columns < 1)
        scene.Fail("a grid needs at least one column");
    GetRect().layout = this;
}

void Layout::OnCreate() {
    GetRect().layout = this;
    GetRect().Invalidate();
}

void Layout::SetGap(float newGap) {
    gap = newGap;
    GetRect().Invalidate();
}

void Layout::SetPadding(Insets newPadding) {
    padding = newPadding;
    GetRect().Invalidate();
}

bool Layout::IsMirrored() const {
    return mirror && IsRightToLeft();
}

// Children with their own anchor or about to be destroyed take no space and leave no gap.
std::vector<Rect*> Layout::Items() const {
    std::vector<Rect*> items = GetRect().Children();
    std::erase_if(items, [](const Rect* item) { return item->anchored || item->GetObject().IsAwaitingDestruction(); });
    return items;
}

int Layout::PerLine(int itemCount) const {
    // Rows and pages hold everything on one line. The result is at least 1, even without items,
    // because callers divide by it.
    return flow == Flow::Column ? 1 : flow == Flow::Grid ? columns : std::max(itemCount, 1);
}

float Layout::CellWidth(float available) const {
    const auto cells = static_cast<float>(flow == Flow::Grid ? columns : 1);
    // Three columns with a gap of 10 in 320 get (320 - 20) / 3 = 100 each. Gaps wider than the
    // room give 0, not a negative width.
    return std::max((available - gap * (cells - 1)) / cells, 0.0f);
}

std::vector<float> Layout::Widths(const std::vector<Rect*>& items, float available) const {
    if (flow == Flow::Row)
        return RowWidths(items, available);

    const float cell = CellWidth(available);
    std::vector<float> widths;
    for (Rect* item : items) {
        // A fixed width stands even where it is wider than the cell; the others are capped by it.
        if (item->sizing[0] == Sizing::Fixed)
            widths.push_back(item->fixedSize.x);
        else
            widths.push_back(std::min(item->sizing[0] == Sizing::Fit ? item->WantedWidth() : item->maxSize.x, cell));
    }
    return widths;
}

std::vector<float> Layout::RowWidths(const std::vector<Rect*>& items, float available) const {
    // Sized once and never grown, because `shrinkable` keeps pointers into it. Filling items stay
    // at 0 for now, so that Total counts their gaps but no width.
    std::vector<float> widths(items.size());
    std::vector<float*> shrinkable;
    float shares = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        Rect& item = *items[index];
        if (item.sizing[0] == Sizing::Fill)
            shares += item.grow;
        else
            widths[index] = item.WantedWidth();
        if (item.sizing[0] == Sizing::Auto || (item.sizing[0] == Sizing::Fit && item.layout))
            shrinkable.push_back(&widths[index]);
    }

    const float spare = available - Total(widths, gap);
    // Only the items gathered above give way; fixed ones keep their width and may overflow the
    // row.
    if (spare < 0)
        Trim(std::move(shrinkable), -spare);
    for (std::size_t index = 0; index < items.size() && shares > 0; ++index)
        if (const Rect& item = *items[index]; item.sizing[0] == Sizing::Fill)
            widths[index] = item.Limit(0, spare * item.grow / shares);
    return widths;
}

std::vector<float> Layout::LineHeights(const std::vector<Rect*>& items, const std::vector<float>& widths) const {
    const int count = static_cast<int>(items.size());
    const int perLine = PerLine(count);
    // Rounds up, so that five items in two columns make three lines. No items make no lines.
    std::vector<float> heights((count + perLine - 1) / perLine);
    for (int index = 0; index < count; ++index)
        heights[index / perLine] = std::max(heights[index / perLine], items[index]->WantedHeight(widths[index]));
    return heights;
}

float Layout::NaturalWidth() const {
    std::vector<float> widths;
    for (Rect* item : Items())
        widths.push_back(item->WantedWidth());
    // Grid cells are equally wide, so the widest item counts once for each column; in a column or
    // in pages it counts once.
    if (flow != Flow::Row && !widths.empty())
        widths.assign(flow == Flow::Grid ? columns : 1, std::ranges::max(widths));
    return Total(widths, gap) + padding.Sum().x;
}

float Layout::NaturalHeight(float width) const {
    const std::vector<Rect*> items = Items();
    return Total(LineHeights(items, Widths(items, width - padding.Sum().x)), gap) + padding.Sum().y;
}

// Takes the heights that LineHeights measured and adapts them to the room. Rows and pages get one
// line of the full height, a grid keeps its measured lines, and a column shares out its spare
// height. A column has one item to a line, so items and heights have the same index there.
void Layout::FitLines(const std::vector<Rect*>& items, std::vector<float>& heights, float available) const {
    if (flow == Flow::Row || flow == Flow::Pages)
        heights.assign(1, available);
    if (flow != Flow::Column)
        return;

    float shares = 0;
    std::vector<float*> shrinkable;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index]->sizing[1] == Sizing::Fill) {
            shares += items[index]->grow;
            // The measured height is dropped, or it would be counted as used before the spare room
            // is shared out.
            heights[index] = 0;
        } else if (items[index]->sizing[1] == Sizing::Auto) {
            shrinkable.push_back(&heights[index]);
        }
    }
    const float spare = available - Total(heights, gap);
    if (spare < 0)
        Trim(std::move(shrinkable), -spare);
    for (std::size_t index = 0; index < items.size() && shares > 0; ++index)
        if (const Rect& item = *items[index]; item.sizing[1] == Sizing::Fill)
            heights[index] = item.Limit(1, spare * item.grow / shares);
}

std::vector<float> Layout::Starts(std::span<const float> lengths, float available, bool alongFlow) const {
    // May be negative when the content is too long; centred content then sticks out equally at
    // both ends.
    const float spare = available - Total(lengths, gap);
    const bool spreads = alongFlow && spread && lengths.size() > 1 && spare > 0;
    // Three lengths of 20 with a gap of 10 in 100 leave 20 spare. Spread, the step between them is
    // 20 and they start at 0, 40 and 80; centred, they start at 10, 40 and 70.
    const float step = gap + (spreads ? spare / static_cast<float>(lengths.size() - 1) : 0);
    std::vector<float> starts;
    float next = alongFlow && !spreads ? spare * justify : 0;
    for (const float length : lengths) {
        starts.push_back(next);
        next += length + step;
    }
    return starts;
}

void Layout::Arrange() const {
    const std::vector<Rect*> items = Items();
    const int count = static_cast<int>(items.size());
    const int perLine = PerLine(count);
    // The padding is turned round here because its start side lies on the right when mirrored.
    const Box inner = GetRect().LocalBox().Shrunk(IsMirrored() ? padding.Mirrored() : padding);
    const Vec2 room = inner.Size();

    const std::vector<float> widths = Widths(items, room.x);
    std::vector<float> heights = LineHeights(items, widths);
    FitLines(items, heights, room.y);

    const bool isRow = flow == Flow::Row;
    // In a row each item is its own cell, so `align` can only move it vertically; elsewhere the
    // cells are equally wide.
    const std::vector<float> cells = isRow ? widths : std::vector<float>(perLine, CellWidth(room.x));
    const std::vector<float> lefts = Starts(cells, room.x, isRow);
    const std::vector<float> tops = Starts(heights, room.y, flow == Flow::Column || flow == Flow::Grid);

    for (int index = 0; index < count; ++index) {
        Rect& item = *items[index];
        const Vec2 cell{cells[index % perLine], heights[index / perLine]};
        // FitLines has already settled each height in a column, so the item takes it over, within
        // its own limits.
        const bool fillsLine = flow == Flow::Column || item.sizing[1] == Sizing::Fill;
        Vec2 size{widths[index], fillsLine ? item.Limit(1, cell.y) : item.WantedHeight(widths[index])};
        if (item.sizing[1] == Sizing::Auto)
            size.y = std::min(size.y, cell.y);

        // Pages reach beyond the rectangle, which shows one of them: mirrored, they are dealt out from the last.
        const bool dealtBackwards = flow == Flow::Pages && IsMirrored();
        // With three pages, the first goes to column 2.
        const int column = dealtBackwards ? perLine - 1 - index % perLine : index % perLine;
        const Vec2 fromStart = Vec2(lefts[column], tops[index / perLine]) + (cell - size) * align;
        const bool fromRight = IsMirrored() && flow != Flow::Pages;
        // Offsets count from the start edge and downwards, while y points up, hence the
        // subtraction from the top. Mirrored in a width of 300, an item 50 wide at offset 20
        // begins at 230.
        const Vec2 low{fromRight ? inner.max.x - fromStart.x - size.x : inner.min.x + fromStart.x,
                       inner.max.y - fromStart.y - size.y};
        item.Place(low, size);
    }
}

} // namespace engine::ui
