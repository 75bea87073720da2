// The widget elements of docs/ui.md: each is short for a rectangle, some components and perhaps a few children.

#include "engine/base/Strings.h"
#include "engine/scene/Markup.h"

namespace engine::ui {
namespace {

// False for an attribute that the element merely inherited.
bool IsWritten(const MarkupNode& node, std::string_view attribute) {
    return std::ranges::any_of(node.attributes,
                               [&](const auto& given) { return given.name == attribute && !given.inherited; });
}

bool HasAny(const MarkupNode& node, std::initializer_list<std::string_view> attributes) {
    return std::ranges::any_of(attributes, [&](std::string_view attribute) { return node.Find(attribute); });
}

// Moves the attribute, so `from` no longer has it; one that is absent leaves the value in `to`
// alone.
void Pass(MarkupNode& from, std::string_view attribute, MarkupNode& to, std::string_view as = {}) {
    if (from.Find(attribute))
        to.Set(as.empty() ? attribute : as, from.Take(attribute));
}

MarkupNode Element(std::string element, std::initializer_list<MarkupNode::Attribute> attributes) {
    return {.element = std::move(element), .attributes = attributes};
}

// Axis 0 is the width and axis 1 the height.
bool IsStretched(const MarkupNode& node, int axis) {
    const std::string* min = node.Find("anchorMin");
    const std::string* max = node.Find("anchorMax");
    // A lone anchorMin or anchorMax counts as stretched.
    if (min || max)
        return !min || !max || *min != *max;
    const std::string* anchor = node.Find("anchor");
    if (!anchor || !anchor->ends_with("-stretch"))
        return anchor && *anchor == "fill";
    // "left-stretch" and "right-stretch" run along the height, others such as "top-stretch" along
    // the width.
    return (anchor->starts_with("left") || anchor->starts_with("right")) == (axis == 1);
}

/// What is written on the element wins over its anchor, that over its style, and that over these defaults.
void SettleSize(MarkupNode& node, std::string_view defaultWidth, std::string_view defaultHeight) {
    const bool sizeIsWritten = IsWritten(node, "size");
    // `sides` holds views into this string, so it must outlive the loop.
    const std::string size = node.Take("size");
    const std::vector<std::string_view> sides = Words(size);
    for (const int axis : {0, 1}) {
        const std::string_view name = axis == 0 ? "width" : "height";
        if (IsWritten(node, name))
            continue;
        // A stretched axis gets no size, not even the default. With "size" of "200 80" from a
        // style and the anchor "top-stretch", the width is dropped and the height becomes 80. A
        // single word serves for both axes.
        if (!sizeIsWritten && IsStretched(node, axis))
            node.Take(name);
        else if (!sides.empty() && (sizeIsWritten || !node.Find(name)))
            node.Set(name, std::string(axis == 0 ? sides.front() : sides.back()));
        else
            node.SetDefault(name, std::string(axis == 0 ? defaultWidth : defaultHeight));
    }
}

/// Puts the widget's own components, and those that its attributes call for, before the game's.
void AddComponents(MarkupNode& node, std::string names) {
    // "none" is how an element refuses a flow that it would otherwise get by default, as the
    // drop-down list's outer button does.
    if (const std::string* flow = node.Find("flow"); flow && *flow != "none")
        names += " ui.Layout";
    else
        node.Take("flow");
    if (HasAny(node, {"alpha", "blocksTouches"}))
        names += " ui.Group";
    if (HasAny(node, {"onTap", "onPress", "onRelease"})) {
        names += " ui.PointerTrigger";
        // Without this the trigger's element would not take the touches that it waits for.
        node.SetDefault("takesTouches", "true");
    }
    if (node.Take("exclusive") == "true")
        names += " ui.ToggleGroup";
    // A panel with a "row" flow, an alpha and the component "game.Shop" ends up with ui.Layout,
    // ui.Group and game.Shop, in that order.
    node.Set("component", names + " " + node.Take("component"));
}

void ExpandPanel(MarkupNode& node) {
    const bool flows = node.Find("flow") && *node.Find("flow") != "none";
    SettleSize(node, flows ? "auto" : "fill", flows ? "fit" : "fill");
    // Must be asked before the default for "takesTouches" is set, or every panel would get an
    // image. ExpandScreen sets that attribute beforehand, so a screen does get one.
    const bool hasGround = HasAny(node, {"sprite", "color", "takesTouches", "onTap", "onPress", "onRelease"});
    node.SetDefault("takesTouches", "true");
    AddComponents(node, hasGround ? "ui.Image" : "");
}

void ExpandRow(MarkupNode& node) {
    // Set rather than SetDefault, so a row stays a row whatever "flow" was given.
    node.Set("flow", "row");
    ExpandPanel(node);
}

void ExpandColumn(MarkupNode& node) {
    node.Set("flow", "column");
    ExpandPanel(node);
}

void ExpandGrid(MarkupNode& node) {
    node.Set("flow", "grid");
    ExpandPanel(node);
}

void ExpandScreen(MarkupNode& node) {
    // A screen starts out inactive unless its markup says otherwise.
    node.SetDefault("active", "false");
    node.SetDefault("anchor", "fill");
    node.SetDefault("takesTouches", "true");
    ExpandPanel(node);
}

void ExpandCanvas(MarkupNode& node) {
    SettleSize(node, "fill", "fill");
    AddComponents(node, "ui.Canvas");
}

void ExpandImage(MarkupNode& node) {
    // A plain colour has no picture to take a size from, so it fills its parent.
    const std::string_view natural = node.Find("color") && !node.Find("sprite") ? "fill" : "fit";
    SettleSize(node, natural, natural);
    AddComponents(node, "ui.Image");
}

void ExpandBar(MarkupNode& node) {
    SettleSize(node, "fill", "fit");
    AddComponents(node, "ui.Image");
}

void ExpandText(MarkupNode& node) {
    SettleSize(node, "auto", "auto");
    AddComponents(node, "ui.Text");
}

void ExpandCameraView(MarkupNode& node) {
    SettleSize(node, "fill", "fill");
    AddComponents(node, "ui.CameraView");
}

MarkupNode TakeLabel(MarkupNode& node) {
    // These are starting values: a "wrap" given on the control replaces the one here.
    MarkupNode label = Element("Text", {{"name", "Label"}, {"wrap", "false"}});
    for (const std::string_view attribute : {"key", "text", "fontSize", "wrap"})
        Pass(node, attribute, label);
    Pass(node, "labelId", label, "id");
    Pass(node, "labelStyle", label, "style");
    Pass(node, "textColor", label, "color");
    return label;
}

MarkupNode TakeIcon(MarkupNode& node) {
    MarkupNode icon = Element("Image", {{"name", "Icon"}});
    Pass(node, "icon", icon, "sprite");
    Pass(node, "iconId", icon, "id");
    Pass(node, "iconSize", icon, "size");
    return icon;
}

void AddKnob(MarkupNode& node) {
    if (node.Find("knob"))
        node.children.push_back(
            Element("Image", {{"name", "Knob"}, {"anchor", "center"}, {"sprite", node.Take("knob")}}));
}

// Label and icon are both inserted at the front, the icon second, so the order is icon, label,
// written children, knob. The defaults have to be set before AddComponents, which reads "flow" to
// decide on a layout.
void ExpandControl(MarkupNode& node, std::string_view control, std::string_view defaultWidth) {
    if (HasAny(node, {"key", "text", "labelId"}))
        node.children.insert(node.children.begin(), TakeLabel(node));
    if (HasAny(node, {"icon", "iconId"}))
        node.children.insert(node.children.begin(), TakeIcon(node));
    AddKnob(node);
    node.SetDefault("flow", "row");
    node.SetDefault("takesTouches", "true");
    SettleSize(node, defaultWidth, "fit");
    // A "control" attribute replaces the usual component with another, while the rest of the
    // element stays the same.
    AddComponents(node, fmt::format("ui.Image {}", node.Find("control") ? node.Take("control") : control));
}

void ExpandButton(MarkupNode& node) {
    ExpandControl(node, "ui.Button", "fit");
}

void ExpandToggle(MarkupNode& node) {
    ExpandControl(node, "ui.Toggle", "fit");
}

void ExpandSlider(MarkupNode& node) {
    ExpandControl(node, "ui.Slider", "fill");
}

void AddValueLabel(MarkupNode& node) {
    // Made even without any text attribute, because Dropdown writes to its label without checking
    // for one. TakeLabel also removes the attributes that would make ExpandControl add a second
    // label.
    MarkupNode label = TakeLabel(node);
    label.Set("width", "fill");
    label.Set("align", "start");
    // Shows the value as plain text, whatever characters it holds.
    label.Set("richText", "false");
    node.children.insert(node.children.begin(), std::move(label));
}

void ExpandTextField(MarkupNode& node) {
    AddValueLabel(node);
    ExpandControl(node, "ui.TextField", "fill");
}

void ExpandDropdown(MarkupNode& node) {
    AddValueLabel(node);
    // Added at the end, after the label. Since the icon's attributes are taken here, ExpandControl
    // does not put another in front.
    node.children.push_back(TakeIcon(node));
    ExpandControl(node, "ui.Dropdown", "fill");
}

/// Moves the children into `content`, except components and whatever is anchored to the view itself.
void ExpandView(MarkupNode& node, std::string_view component, MarkupNode content) {
    content.Set("name", "Content");
    Pass(node, "contentId", content, "id");
    // A value given on the view replaces the content's own, such as the "mirror" that a horizontal
    // scroll or the pages set to false.
    for (const std::string_view attribute : {"gap", "padding", "align", "columns", "mirror"})
        Pass(node, attribute, content);

    std::vector<MarkupNode> staying;
    for (MarkupNode& child : node.children) {
        // Of two buttons and an image with an anchor, the buttons move into the content and the
        // image stays beside it. A name that is neither a known element nor "Object" is taken for
        // a component.
        const bool moves = (FindElementKind(child.element) || child.element == "Object") && !child.Find("anchor");
        (moves ? content.children : staying).push_back(std::move(child));
    }
    // The content comes first among the view's children, ahead of those that stayed.
    staying.insert(staying.begin(), std::move(content));
    node.children = std::move(staying);

    node.SetDefault("clip", "true");
    node.SetDefault("takesTouches", "true");
    SettleSize(node, "fill", "fill");
    AddComponents(node, fmt::format("ui.Image {}", component));
}

void ExpandScroll(MarkupNode& node) {
    const bool horizontal = node.Find("horizontal") && *node.Find("horizontal") == "true";
    // "columns" is looked up here before ExpandView moves it to the content. The content stretches
    // across the scroll direction and takes its size along it from what it holds.
    ExpandView(node, "ui.Scroll",
               horizontal ? Element("Row", {{"anchor", "left-stretch"}, {"width", "fit"}, {"mirror", "false"}})
                          : Element(node.Find("columns") ? "Grid" : "Column", {{"anchor", "top-stretch"}}));
}

void ExpandPages(MarkupNode& node) {
    ExpandView(node, "ui.Pages", Element("Panel", {{"anchor", "fill"}, {"flow", "pages"}, {"mirror", "false"}}));
}

bool RegisterAll() {
    const std::pair<std::string_view, void (*)(MarkupNode&)> elements[] = {
        {"Canvas", ExpandCanvas},       {"Screen", ExpandScreen},     {"Panel", ExpandPanel},
        {"Space", ExpandPanel},         {"Row", ExpandRow},           {"Column", ExpandColumn},
        {"Grid", ExpandGrid},           {"Image", ExpandImage},       {"Bar", ExpandBar},
        {"Text", ExpandText},           {"Button", ExpandButton},     {"Toggle", ExpandToggle},
        {"Slider", ExpandSlider},       {"Scroll", ExpandScroll},     {"Pages", ExpandPages},
        {"TextField", ExpandTextField}, {"Dropdown", ExpandDropdown}, {"CameraView", ExpandCameraView}};
    for (const auto& [name, expand] : elements)
        RegisterElement(name, {{"ui.Rect"}, expand});
    return true;
}

// Initialising this constant is what runs the registration.
const bool registered = RegisterAll();

} // namespace
} // namespace engine::ui
