#pragma once

// The engine's everyday vocabulary, which game code uses unqualified.

#include "engine/base/Global.h"
#include "engine/scene/World.h"

namespace game {

using engine::Action;
using engine::Binder;
using engine::Callback;
using engine::Color;
using engine::Component;
using engine::Event;
using engine::Global;
using engine::Object;
using engine::Quat;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

} // namespace game
