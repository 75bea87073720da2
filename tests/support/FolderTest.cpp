/*
 * Gives tests a temporary folder of their own, a way to their data files, and a check at the end
 * that no reported error was left untaken.
 */
#include "support/FolderTest.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <fstream>

namespace test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "sorrik-test-XXXXXX";
    // `mkdtemp` replaces the X's inside `pattern`, so the string holds the real name only
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, std::string_view content) const {
    const std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::filesystem::path TestData(const std::string& name) {
    return engine::ExecutableFolder() / "test-data" / name;
}

FolderTest::FolderTest() {
    engine::log::SetConsoleLevel(engine::log::Level::Warning);
}

FolderTest::~FolderTest() {
    EXPECT_THAT(engine::TakeErrors(), ::testing::IsEmpty());
}

} // namespace test
