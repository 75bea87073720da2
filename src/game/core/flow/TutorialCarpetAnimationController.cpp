/*
 * Alternates an image between two sprites in an endless routine that starts afresh on each
 * enabling.
 */
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/Engine.h"

namespace game {

/// The tapping hand of the double-tap hint. It moves in real time, because the hint stops the game.
class TutorialCarpetAnimationController : public Component {
    void Bind(Binder& scene) override {
        scene.Sibling(image);
        scene.RequiredValue("handSprites", handSprites);
        scene.Value("changeRate", changeRate);
        // Animate shows only the first and last sprite: an empty list would have neither, and a
        // middle one would never appear.
        if (handSprites.size() != 2)
            scene.Fail("the hand needs two handSprites");
    }
    void OnEnable() override { animRoutine = StartRoutine(Animate()); }
    // The loop has no exit of its own, so it is ended here through the stored handle.
    void OnDisable() override { animRoutine.Stop(); }

    // A cycle lasts four times changeRate: at 0.3 the first sprite shows for 0.3 seconds and the
    // second for 0.9.
    Routine Animate() {
        while (true) {
            image->SetSprite(handSprites.front());
            co_await engine::RealSeconds(changeRate);
            image->SetSprite(handSprites.back());
            co_await engine::RealSeconds(3 * changeRate);
        }
    }

    Ref<engine::ui::Image> image;
    std::vector<engine::ui::Sprite> handSprites;
    float changeRate = 0.3f;
    RoutineHandle animRoutine;
};

REGISTER_COMPONENT(TutorialCarpetAnimationController);

} // namespace game
