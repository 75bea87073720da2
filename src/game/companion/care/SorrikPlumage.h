#pragma once

#include "game/Engine.h"

namespace engine {
class ModelRenderer;
}

namespace game {

/// The Sorrik's two looks, named in the markup as `normalModel` and `goldenModel`. Gold is the top VIP tier's.
class SorrikPlumage {
public:
    void Bind(Binder& scene);
    /// Changes the model only when the look changes.
    void Show(engine::ModelRenderer& bird, bool golden);
    /// That of the profile, if there is one yet.
    static bool IsGolden();

private:
    std::string normalModel, goldenModel;
    std::optional<bool> shown;
};

} // namespace game
