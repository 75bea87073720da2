#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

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

/// A test in a fresh folder. An error that the code reports fails the test, unless the test takes it with
/// `TakeErrors`.
class FolderTest : public ::testing::Test {
protected:
    FolderTest();
    ~FolderTest() override;

    TempFolder folder;
};

} // namespace test
