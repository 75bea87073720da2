#pragma once

// The everyday widgets in one include. docs/ui.md has their markup.

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
