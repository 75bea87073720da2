/*
 * Draws one of three outcomes whenever it is enabled and shows at most one of its two coin sets.
 */
#include "game/track/coins/CoinPatternSelector.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/track/coins/CoinSetController.h"

namespace game {

REGISTER_COMPONENT(CoinPatternSelector);

namespace {

enum Pattern { NEITHER, UPPER, LOWER, PATTERN_COUNT };

void Show(const Ref<CoinSetController>& set, bool shown) {
    // Both patterns are optional in the scene, so an obstacle may have just one.
    if (!set)
        return;
    set->GetObject().SetActive(shown);
    if (shown)
        set->EnableAllCoins();
}

} // namespace

void CoinPatternSelector::Bind(Binder& scene) {
    scene.OptionalField("upperCoinPattern", upperCoinPattern);
    scene.OptionalField("lowerCoinPattern", lowerCoinPattern);
}

// In the tutorial it returns before touching either set, which leaves both as they were.
void CoinPatternSelector::OnEnable() {
    if (const auto game = GameController::GetInstance(); game && game->tutorialEnabled)
        return;
    const int pattern = engine::Random::Range(0, PATTERN_COUNT);
    Show(upperCoinPattern, pattern == UPPER);
    Show(lowerCoinPattern, pattern == LOWER);
}

} // namespace game
