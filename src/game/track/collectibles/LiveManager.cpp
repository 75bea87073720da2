/*
 * Registers the component; its behaviour comes from the header and ICollectibleManager.
 */
#include "game/track/collectibles/LiveManager.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(LiveManager);

} // namespace game
