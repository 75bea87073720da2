// The engine headers that most files above it include, precompiled. Still include what you use.

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/events/Bus.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "engine/saves/Preferences.h"
#include "engine/dates/DateTime.h"
#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "engine/ui/Widgets.h"
