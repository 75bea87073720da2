/*
 * Stands the characters' models in a row, films them and brings out the chosen one.
 * CharacterCameraSetPos picks a layout by the game state; a change of layout places the row anew,
 * then the camera jumps or glides to the chosen place while the models shrink and the chosen one
 * grows into its idle pose. Camera and models move in separate routines, and each accepted request
 * stops the previous pair. The models are made at the first InMainMenu, and a request that comes
 * earlier is dropped.
 */
#include "game/shop/characters/CharacterModelHandler.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/time/Tween.h"
#include "engine/ui/CameraView.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/characters/Characters.h"

namespace game {

REGISTER_COMPONENT(CharacterModel);
REGISTER_COMPONENT(CharacterCamera);
REGISTER_COMPONENT(CharacterView);
REGISTER_COMPONENT(CharacterModelHandler);

// Both layouts are static constants in MoveToTargetChar. Their addresses can therefore tell them
// apart in `lastLayout`, and a routine may keep a reference to one across frames.
struct CharacterModelHandler::Layout {
    float spacing;
    float height;
    Vec3 centerScale;
    float shrinkTime, growTime;
    bool cameraGlides;

    /// Widens the whole row by as much as its middle figure is narrowed, so that it keeps its own build.
    Vec3 RowScale() const { return {centerScale.y / centerScale.x, 1, 1}; }
};

namespace {

constexpr Vec3 NORMAL_SCALE{0.4f, 0.7f, 0.7f};
constexpr float CAMERA_RATE = 2;
constexpr float CAMERA_ARRIVED = 0.0001f;

} // namespace

void CharacterModel::Bind(Binder& scene) {
    scene.Field("animator", animator);
    scene.RequiredValue("characterAnimEnum", characterAnimEnum);
}

void CharacterModel::DoIdleAnim() {
    animator->SetTrigger(characterAnimEnum);
}

void CharacterCamera::OnCreate() {
    EventConstants::CharacterCameraEnable.AddListener({this, &CharacterCamera::Switch});
    EventConstants::InGameOver.AddListener({this, [this](bool showing) { isResultShowing = showing; }});
    GetObject().SetActive(false);
}

// Switching off while the result shows leaves the camera as it is and asks for the selected
// character to be stood alone again: id 2 is sent as index 1.
void CharacterCamera::Switch(bool on) {
    // The shop and the upsell open over the result, which wants its runner back when they close.
    if (!on && isResultShowing)
        EventConstants::CharacterCameraSetPos.Broadcast(Characters::SelectedId() - 1, GameState::GameOver);
    else
        GetObject().SetActive(on);
}

void CharacterView::OnCreate() {
    GetComponent<engine::ui::CameraView>()->camera = CharacterCamera::Instance()->GetComponent<engine::Camera>();
}

void CharacterModelHandler::Bind(Binder& scene) {
    scene.Field("characterCamera", characterCamera);
    scene.RequiredValue("charactersAddressable", charactersAddressable);
}

void CharacterModelHandler::OnCreate() {
    EventConstants::InMainMenu.AddListener({this, &CharacterModelHandler::InstantiateCharacter});
    EventConstants::CharacterCameraSetPos.AddListener({this, &CharacterModelHandler::MoveToTargetChar});
}

void CharacterModelHandler::InstantiateCharacter(bool) {
    // The exchange empties the list of templates, so later InMainMenu broadcasts find nothing to
    // make and the models are not doubled.
    for (const engine::Template& model : std::exchange(charactersAddressable, {}))
        characters.push_back(model.Instantiate(&GetObject()).Get<CharacterModel>());
    // An index in CharacterCameraSetPos is a place in this order. Names compare as text, so one
    // ending in 10 would come before one ending in 2.
    std::ranges::sort(characters, {}, [](const Ref<CharacterModel>& model) { return model->GetObject().Name(); });
}

void CharacterModelHandler::MoveToTargetChar(int charIndex, GameState state) {
    static constexpr Layout SHOP{0.3f, 0.26f, {0.5f, 0.8f, 0.7f}, 0.4f, 0.5f, true};
    static constexpr Layout ALONE{1, 0, {0.9f, 0.9f, 0.7f}, 0.0001f, 0.01f, false};
    if (state != GameState::CharacterStore && state != GameState::GameOver)
        return;
    // Also covers the time before the models exist, when the list is empty, and keeps the later
    // `at` in MoveModels within range.
    if (charIndex < 0 || charIndex >= std::ssize(characters))
        return;

    const Layout& layout = state == GameState::CharacterStore ? SHOP : ALONE;
    // Stores the new layout and compares it with the old in one step. The pointer starts as null,
    // so the first request counts as a change and places the row; the camera then jumps, as its
    // old position belongs to another spacing.
    const bool isNewLayout = std::exchange(lastLayout, &layout) != &layout;
    if (isNewLayout)
        PositionCharacters(layout);

    // The same product places the model in PositionCharacters, so the two must change together.
    // Index 2 gives 0.6 in the shop and 2 when the character stands alone.
    const float cameraX = layout.spacing * static_cast<float>(charIndex);
    cameraMove.Stop();
    if (layout.cameraGlides && !isNewLayout)
        cameraMove = StartRoutine(MoveCamera(cameraX));
    else
        HardResetCameraPosX(cameraX);
    modelMove.Stop();
    modelMove = StartRoutine(MoveModels(charIndex, layout));
}

void CharacterModelHandler::PositionCharacters(const Layout& layout) {
    // In the shop the width factor is 0.8 / 0.5 = 1.6, so the middle figure's 0.5 comes out as
    // 0.8, equal to its height. Alone it is 0.9 / 0.9 = 1, which changes nothing.
    GetObject().SetLocalScale(layout.RowScale());
    for (float place = 0; const Ref<CharacterModel>& model : characters) {
        model->GetObject().SetLocalPosition({layout.spacing * place++, layout.height, 0});
        model->GetObject().SetLocalScale(NORMAL_SCALE);
    }
}

Routine CharacterModelHandler::MoveModels(int index, const Layout& layout) {
    for (const Ref<CharacterModel>& model : characters) {
        // One that was still growing would otherwise end up large at the side.
        engine::tween::Cancel(model->GetObject());
        engine::tween::Scale(model->GetObject(), NORMAL_SCALE, layout.shrinkTime);
        // One model is handled per frame, the chosen one included. With three models, the chosen
        // one starts to grow three frames after the first began to shrink.
        co_await engine::NextFrame();
    }
    CharacterModel& chosen = *characters.at(index);
    // The loop has given the chosen model a shrinking tween too, which would otherwise work on the
    // same scale as the growing one.
    engine::tween::Cancel(chosen.GetObject());
    engine::tween::Scale(chosen.GetObject(), layout.centerScale, layout.growTime)
        .OnComplete({&chosen, &CharacterModel::DoIdleAnim});
}

Routine CharacterModelHandler::MoveCamera(float targetX) {
    while (std::abs(characterCamera->LocalPosition().x - targetX) > CAMERA_ARRIVED) {
        // Each frame covers a share of what is left, 0.04 of it for a frame of 0.02 s, so the
        // camera slows down as it arrives. The clamp keeps a long frame from carrying it past the
        // target.
        const float share = engine::Clamp01(CAMERA_RATE * Time::Delta());
        HardResetCameraPosX(engine::Lerp(characterCamera->LocalPosition().x, targetX, share));
        co_await engine::NextFrame();
    }
}

void CharacterModelHandler::HardResetCameraPosX(float xPos) {
    const Vec3 position = characterCamera->LocalPosition();
    characterCamera->SetLocalPosition({xPos, position.y, position.z});
}

} // namespace game
