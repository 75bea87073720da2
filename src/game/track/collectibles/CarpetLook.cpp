/*
 * Turns the saved outfit number into a pattern for the carpet's renderers.
 */
#include "game/track/collectibles/CarpetLook.h"

#include "engine/render/ModelRenderer.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/core/common/GameConstants.h"

namespace game {

int CarpetLook::SelectedOutfit() {
    return std::max(engine::Preferences::GetInt(GameConstants::PreferenceKey::OutFitId, 1), 1);
}

void CarpetLook::Bind(Binder& scene) {
    scene.Field("carpet", carpet);
    scene.RequiredValue("patterns", patterns);
    if (patterns.empty())
        scene.Fail("a carpet needs at least one pattern");
}

void CarpetLook::MatchOutfit() const {
    // Outfits count from 1 and wrap past the last pattern: with three patterns, outfit 4 gets
    // index 0. An empty list would mean a division by zero.
    for (const auto& side : carpet)
        side->SetModel(patterns.at((SelectedOutfit() - 1) % patterns.size()));
}

} // namespace game
