#pragma once

#include "app/Options.h"
#include "engine/scene/World.h"
#include "server/Server.h"

#include <optional>

namespace app {

/// One launch of the game, with its services wired in. Destroying it quits in the normal way: pause, quit, save.
class Application {
public:
    /// Throws, with a message for the player, when the game cannot start.
    explicit Application(const Options& options);
    ~Application();

    /// What the data folder must leave room for: the deepest of the files kept in it are the local backend's, in a
    /// folder of its own.
    static engine::FolderRoom DataFolderRoom();

    engine::World& GetWorld() { return world; }

private:
    std::string ChooseEndpoint(const Options& options);

    /// Outlives the world, whose last requests may still be on their way.
    std::optional<server::Server> localBackend;
    engine::World world;
};

} // namespace app
