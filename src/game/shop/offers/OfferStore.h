#pragma once

#include "game/Engine.h"

namespace game {

class StoreScreen;

/// Opens the store screen at its bundles, on behalf of an offer. `onClose` runs once, when the player leaves it.
Ref<StoreScreen> OpenStoreForOffer(Action onClose);

} // namespace game
