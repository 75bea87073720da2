#pragma once

namespace engine {
class Window;
class World;
} // namespace engine

namespace app {

/// Steps the world sixty times a second and draws it, until it asks to quit.
void RunMainLoop(engine::Window& window, engine::World& world);

} // namespace app
