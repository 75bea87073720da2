/*
 * Registers the two component classes, whose code is all in the header.
 */
#include "game/ui/framework/Factory.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(Factory);
REGISTER_COMPONENT(LoadedData);

} // namespace game
