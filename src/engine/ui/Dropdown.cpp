/*
 * Shows the chosen option in the control's label, and on a click builds a list of buttons from
 * markup templates. `list` is set while that list is open. Choosing an option, tapping outside the
 * sheet or disabling the control closes it again.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Template.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

// The outer button fills the canvas and catches taps beside the sheet.
constexpr std::string_view LIST = R"(
<Button name="DropdownList" anchor="fill" flow="none">
  <Panel name="Sheet" style="dropdown-list" flow="column" size="0"><Scroll gap="0"/></Panel>
</Button>)";
constexpr std::string_view OPTION = R"(<Button style="dropdown-item" text=""/>)";
constexpr float TALLEST_LIST = 720;
constexpr float LIST_MARGIN = 24;

const bool registered = RegisterComponent<Dropdown>("ui.Dropdown");

} // namespace

void Dropdown::Bind(Binder& scene) {
    Control::Bind(scene);
    scene.Value("options", options);
    scene.Value("value", value);
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    ShowValue();
}

void Dropdown::SetValue(int index) {
    const int before = std::exchange(value, index);
    ShowValue();
    // Compares after ShowValue has clamped: with three options and 2 chosen, SetValue(9) ends at 2
    // again and raises nothing.
    if (value != before)
        onValueChanged.Raise(value);
}

void Dropdown::ShowValue() {
    // The outer max comes last so that an empty list gives 0 and not -1.
    value = std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
    Label()->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable() || list)
        return;
    // Last on the canvas, so that it lies over everything and no scroll view clips it.
    const Ref<Canvas> canvas = GetObject().GetInParents<Canvas>();
    list = Template::FromText(LIST, "drop-down list").Instantiate(&canvas->GetObject());
    list->Get<Button>()->onClick.Add({this, &Dropdown::Close});

    Rect& content = list->GetInChildren<Scroll>()->Content();
    const Template option = Template::FromText(OPTION, "drop-down option");
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Button> button = option.Instantiate(&content.GetObject()).Get<Button>();
        button->GetObject().SetName(options[index]);
        button->Label()->SetText(options[index]);
        button->onClick.Add({this, [this, index] {
                                 // Closing first means that `list` is already null when the
                                 // listeners of `onValueChanged` run.
                                 Close();
                                 SetValue(index);
                             }});
    }

    Rect& sheet = *list->Find("Sheet")->Get<Rect>();
    // Has to follow the loop, as the height depends on the options: content of 400 gives 424,
    // content of 800 stops at 720.
    sheet.SetSize({GetRect().Size().x, std::min(content.Size().y + LIST_MARGIN, TALLEST_LIST)});
    const Box field = GetRect().ScreenBox();
    const float height = sheet.Size().y * canvas->Scale();
    // Hangs the sheet from the field's lower edge, but keeps its bottom on the screen: with the
    // edge at 100 and a height of 424, the centre goes to 212 instead of -112.
    sheet.GetObject().SetPosition({field.Centre().x, std::max(field.min.y - height / 2, height / 2), 0});
}

void Dropdown::Close() {
    if (list)
        std::exchange(list, nullptr)->Destroy();
}

} // namespace engine::ui
