/*
 * Edits a string from the keyboard while the field is selected and mirrors it in a label. A click
 * starts editing, OnUpdate applies each step's keys through SetText, and EndEditing raises
 * onEndEdit.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

constexpr float PLACEHOLDER_ALPHA = 0.45f;
constexpr std::u32string_view NUMBER_CHARACTERS = U"0123456789.-";

const bool registered = RegisterComponent<TextField>("ui.TextField");

} // namespace

void TextField::Bind(Binder& scene) {
    Control::Bind(scene);
    scene.Value("value", value);
    scene.Value("placeholder", placeholder);
    scene.Value("maxLength", maxLength);
    scene.Value("numeric", numeric);
}

void TextField::SetText(std::string text) {
    if (value == text)
        return;
    value = std::move(text);
    ShowValue();
    onValueChanged.Raise(value);
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Ends editing without onEndEdit; OnEnable redraws the label later.
    editing = false;
}

void TextField::OnPointerClick(const PointerEvent&) {
    editing = IsInteractable();
    ShowValue();
}

void TextField::OnUpdate() {
    if (!editing)
        return;
    // Works on whole characters, so that the length limit and Backspace never split one that takes
    // several bytes.
    std::u32string characters = text::Decode(value);
    for (const char32_t typed : text::Decode(Input::TypedText()))
        if (std::ssize(characters) < maxLength && (!numeric || NUMBER_CHARACTERS.find(typed) != characters.npos))
            characters.push_back(typed);
    if (Input::WasKeyPressed(Key::Backspace) && !characters.empty())
        characters.pop_back();
    SetText(text::Encode(characters));

    if (Input::WasKeyPressed(Key::Enter) || SelectedObject().Get() != &GetObject())
        EndEditing();
}

void TextField::EndEditing() {
    // Cleared before ShowValue, which would otherwise draw the cursor bar again.
    editing = false;
    ShowValue();
    onEndEdit.Raise(value);
}

void TextField::ShowValue() {
    const bool hints = value.empty() && !editing;
    Label()->SetText(hints ? placeholder : editing ? value + "|" : value);
    Label()->SetAlpha(hints ? PLACEHOLDER_ALPHA : 1);
}

} // namespace engine::ui
