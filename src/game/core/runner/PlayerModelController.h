#pragma once

#include "game/Engine.h"

namespace game {

/// Shows either the model made for an intro or the one that runs.
class PlayerModelController : public Component {
public:
    void SetModel(bool intro);

private:
    void Bind(Binder& scene) override;

    Ref<Object> introModel, gamePlayModel;
};

} // namespace game
