#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/companion/care/SorrikPlumage.h"

namespace game {

/// The Sorrik of the menus: his model on a stage of its own, far below the road, shown in a `CameraView`. The top VIP
/// tier's is golden.
class SorrikView : public Component {
public:
    void SetAwake(bool isAwake);
    bool IsAwake() const { return awake; }

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Template stageTemplate;
    Ref<Object> stage;
    SorrikPlumage plumage;
    bool awake = true;
};

} // namespace game
