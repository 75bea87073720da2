#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace test {

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Makes folders as needed.
    std::filesystem::path Write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path path;
};

/// A file or folder below tests/.
std::filesystem::path TestData(const std::string& name);

/// An empty world. An error caught by the engine fails the test, unless the test takes it with `TakeErrors`.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int steps = 1);
    void Run(float seconds);
    static engine::Object& Load(std::string_view xml) { return engine::Template::FromText(xml).Instantiate(); }

    TempFolder folder;
    std::optional<engine::World> world;
};

} // namespace test
