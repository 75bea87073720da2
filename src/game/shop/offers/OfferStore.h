#pragma once

#include "game/Engine.h"

namespace game {

/// Opens the store screen at its bundles, on behalf of an offer. `onClose` runs once, when the player leaves it.
void OpenStoreForOffer(Action onClose);

} // namespace game
