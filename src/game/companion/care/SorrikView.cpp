/*
 * Gives each view its own copy of the stage template, set apart from the others, and points the
 * CameraView on the same object at that copy's camera. The stage is created once and then switched
 * on and off with the component. The awake flag chooses the clip.
 */
#include "game/companion/care/SorrikView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CameraView.h"

namespace game {

REGISTER_COMPONENT(SorrikView);

namespace {

constexpr Vec3 FIRST_STAGE{0, -500, 0};
/// Out of the sight of one another's cameras.
constexpr Vec3 STAGE_SPACING{20, 0, 0};

Global<float> stageCount;

const char* ClipFor(bool awake) {
    return awake ? "Active" : "Inactive";
}

} // namespace

void SorrikView::Bind(Binder& scene) {
    scene.RequiredValue("stage", stageTemplate);
    scene.Value("awake", awake);
    plumage.Bind(scene);
}

void SorrikView::OnCreate() {
    // The counter is read before it goes up: the first view's stage stands at (0, -500, 0), the
    // second's at (20, -500, 0).
    stage = &stageTemplate.Instantiate(FIRST_STAGE + STAGE_SPACING * (*stageCount)++);
    GetComponent<engine::ui::CameraView>()->camera = stage->GetInChildren<engine::Camera>(true);
}

void SorrikView::OnEnable() {
    stage->SetActive(true);
    plumage.Show(*stage->GetInChildren<engine::ModelRenderer>(), SorrikPlumage::IsGolden());
    stage->GetInChildren<engine::ClipPlayer>()->Play(ClipFor(awake));
}

void SorrikView::OnDisable() {
    if (stage)
        stage->SetActive(false);
}

void SorrikView::OnDestroy() {
    if (stage)
        stage->Destroy();
}

void SorrikView::SetAwake(bool isAwake) {
    awake = isAwake;
    // Before the view runs only the flag is kept, and OnEnable picks the clip from it.
    if (IsRunning())
        stage->GetInChildren<engine::ClipPlayer>()->CrossFade(ClipFor(awake));
}

} // namespace game
