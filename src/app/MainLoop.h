#pragma once

namespace engine {
class Window;
class World;
} // namespace engine

namespace app {

/// From now on a request to terminate ends the main loop, so that the game saves on its way out.
void QuitOnSignals();

/// Steps the world sixty times a second and draws it, until it asks to quit.
void RunMainLoop(engine::Window& window, engine::World& world);

} // namespace app
