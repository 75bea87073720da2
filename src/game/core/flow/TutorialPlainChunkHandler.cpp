#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/track/road/RoadController.h"

namespace game {

/// Shows the coins of a plain tile only while it is part of the power-up tutorial.
class TutorialPlainChunkHandler : public Component {
    void Bind(Binder& scene) override { scene.Field("tutorialCoins", tutorialCoins); }

    void OnEnable() override {
        tutorialCoins->SetActive(GameController::GetInstance()->powerUpTutorialEnabled &&
                                 RoadController::GetInstance()->enableTutorialCoins);
    }

    Ref<Object> tutorialCoins;
};

REGISTER_COMPONENT(TutorialPlainChunkHandler);

} // namespace game
