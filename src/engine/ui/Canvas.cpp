/*
 * Registers canvases with the stage and fits overlay ones to the screen. Bind, OnCreate and
 * SetMatch all end in FitScreen, since each may change what Scale depends on.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/ui/Choice.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<Canvas>("ui.Canvas");

} // namespace

void Canvas::Bind(Binder& scene) {
    BindChoice(scene, "space", inWorld, {{"screen", false}, {"world", true}});
    scene.Value("order", order);
    scene.Value("takesTouches", takesTouches);
    if (float blend = 0; scene.Value("match", blend))
        match = blend;
    if (bool shown = true; scene.Value("visible", shown))
        SetEnabled(shown);
    FitScreen();
}

void Canvas::OnCreate() {
    GetRect().canvas = this;
    Stage::Current().Add(*this);
    FitScreen();
}

void Canvas::SetMatch(float widthOrHeight) {
    match = widthOrHeight;
    FitScreen();
}

bool Canvas::IsOverlay() const {
    return !inWorld && !GetRect().Parent();
}

float Canvas::Scale() const {
    if (inWorld)
        return 1;
    // A nested canvas takes the scale of the one around it.
    if (const Rect* above = GetRect().Parent())
        if (const Ref<Canvas> outer = above->GetObject().GetInParents<Canvas>())
            return outer->Scale();

    const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / REFERENCE_SIZE;
    // On a 1080 by 2400 screen the ratios are 1 and 1.25. Without a match the scale is 1 and the
    // canvas 1080 by 2400 units; with a match of 1 it is 1.25 and 864 by 1920.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void Canvas::FitScreen() {
    if (!IsOverlay())
        return;
    GetRect().SetSize(Screen::Size() / Scale());
    GetObject().SetLocalScale(Vec3(Scale()));
    GetObject().SetPosition({Screen::Size() / 2.0f, 0});
}

} // namespace engine::ui
