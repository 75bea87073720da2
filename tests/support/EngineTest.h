#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/FolderTest.h"

#include <optional>

namespace test {

/// An empty world in a fresh folder; the world is gone before the errors are looked at.
class EngineTest : public FolderTest {
protected:
    EngineTest();

    void Step(int steps = 1);
    void Run(float seconds);
    static engine::Object& Load(std::string_view xml) { return engine::Template::FromText(xml).Instantiate(); }

    std::optional<engine::World> world;
};

} // namespace test
