/*
 * Registers two screen components that add no behaviour to ScreenBase.
 */
#include "game/ui/widgets/SafeAreaBG.h"

namespace game {

REGISTER_COMPONENT(SafeAreaBG);
REGISTER_COMPONENT(SafeAreBlurBG);

} // namespace game
