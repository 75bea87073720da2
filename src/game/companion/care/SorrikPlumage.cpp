/*
 * Switches a bird between two models named by the scene and remembers the look shown last.
 */
#include "game/companion/care/SorrikPlumage.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"

namespace game {

void SorrikPlumage::Bind(Binder& scene) {
    scene.RequiredValue("normalModel", normalModel);
    scene.RequiredValue("goldenModel", goldenModel);
}

void SorrikPlumage::Show(engine::ModelRenderer& bird, bool golden) {
    // An empty optional differs from both true and false, so the first call sets a model. The look
    // is remembered, not the bird, so each bird needs its own instance.
    if (std::exchange(shown, golden) != golden)
        bird.SetModel(golden ? goldenModel : normalModel);
}

bool SorrikPlumage::IsGolden() {
    const auto user = UserDetail::GetInstance();
    return user && user->userData.HasGoldenSorrik();
}

} // namespace game
