#include "engine/ui/Control.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float PRESSED_BRIGHTNESS = 0.85f;
constexpr float DISABLED_BRIGHTNESS = 0.7f;

Sprite PressedVersion(const Sprite& sprite) {
    const std::string name = fmt::format("{}_pressed", sprite.Name());
    return sprite && Sprite::Exists(name) ? Sprite(name) : Sprite();
}

} // namespace

void Control::Bind(Binder& scene) {
    scene.Value("disabledSprite", disabledSprite);
    scene.Value("pressDepth", pressDepth);
    scene.Value("interactable", interactable);
    ShowState();
}

bool Control::IsInteractable() const {
    for (const Rect* rect = &GetRect(); rect; rect = rect->Parent())
        if (const Ref<Group> group = rect->GetComponent<Group>(); group && !group->interactable)
            return false;
    return interactable;
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value)
        ShowState();
}

Ref<Text> Control::Label() const {
    return GetObject().GetInChildren<Text>(true);
}

Ref<Image> Control::Icon() const {
    // Only its own: a card that holds a button must not take that button's icon for its own.
    const auto& children = GetObject().Children();
    const auto icon = std::ranges::find(children, std::string_view("Icon"), &Object::Name);
    return icon != children.end() ? (*icon)->Get<Image>() : nullptr;
}

void Control::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value)
        ShowState();
}

void Control::ShowState() {
    const Ref<Image> image = GetImage();
    if (!image)
        return;
    const bool down = pressed && interactable;
    image->look = {};
    if (!interactable)
        image->look = {disabledSprite, disabledSprite ? 1 : DISABLED_BRIGHTNESS};
    if (down) {
        const Sprite lowered = PressedVersion(image->GetSprite());
        image->look = {lowered, lowered ? 1 : PRESSED_BRIGHTNESS};
    }
    // A control with no plate of its own, such as a tile, shows its state on its icon, or a dead button looks live.
    if (const Ref<Image> icon = Icon(); icon && !image->DrawsItself())
        icon->look.brightness = image->look.brightness;
    GetRect().contentShift = {0, down ? -pressDepth : 0};
}

} // namespace engine::ui
