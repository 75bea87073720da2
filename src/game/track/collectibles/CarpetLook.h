#pragma once

#include "game/Engine.h"

namespace engine {
class Model;
class ModelRenderer;
} // namespace engine

namespace game {

/// A carpet's pattern, which goes with the selected character.
class CarpetLook {
public:
    static int SelectedOutfit();

    /// Reads the renderers `carpet` and the list of models `patterns`.
    void Bind(Binder& scene);
    void MatchOutfit() const;

private:
    std::vector<Ref<engine::ModelRenderer>> carpet;
    std::vector<std::shared_ptr<const engine::Model>> patterns;
};

} // namespace game
