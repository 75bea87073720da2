/*
 * Animates the store's spinner in an endless routine, which runs until OnDisable stops it.
 */
#include "game/shop/screens/StoreScreenLoading.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(StoreScreenLoading);

namespace {

constexpr float FILL_STEP = 0.05f;
constexpr float STEP_TIME = 0.05f;

} // namespace

void StoreScreenLoading::Bind(Binder& scene) {
    scene.Field("loadingIcon", loadingIcon);
}

Routine StoreScreenLoading::Spin() {
    loadingIcon->SetFillAmount(0);
    for (bool isIncreasing = true;; isIncreasing = !isIncreasing) {
        loadingIcon->GetObject().SetLocalEulerAngles({0, isIncreasing ? 0 : -180, 0});
        // Steps of 0.05 every 0.05 seconds make a sweep last about a second. The inequalities end
        // it even if rounding misses exactly 0 or 1.
        while (isIncreasing ? loadingIcon->FillAmount() < 1 : loadingIcon->FillAmount() > 0) {
            loadingIcon->SetFillAmount(loadingIcon->FillAmount() + (isIncreasing ? FILL_STEP : -FILL_STEP));
            co_await engine::RealSeconds(STEP_TIME);
        }
    }
}

} // namespace game
