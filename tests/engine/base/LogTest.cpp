#include "engine/base/Log.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/Shortage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

/// On a thread of its own, where every allocation fails.
void WithNoMemory(const std::function<void()>& body) {
    const test::Shortage everything(1, test::Shortage::NEVER);
    std::thread(body).join();
}

/// Whatever happens, the test leaves no log file open.
class Log : public testing::Test {
protected:
    ~Log() override { engine::log::SetFile({}); }

    std::string Logged() const { return engine::ReadFile(file).value_or(""); }

    test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "game.log";
};

TEST_F(Log, WithNoMemoryALineThatFitsItsBufferIsWrittenWholeAndALongerOneIsDroppedWithoutAThrow) {
    ASSERT_TRUE(engine::log::SetFile(file));
    // Far past what the logging library's sinks hold of a line of their own, and still within the line's buffer.
    const std::string fits(1000, 'f'), tooLong(5000, 'x');
    testing::internal::CaptureStderr();
    WithNoMemory([&] {
        engine::log::Error("short: {}", 1);
        engine::log::Error("fits: {}", fits);
        engine::log::Warning("long: {}", tooLong);
        engine::ReportError("Where", tooLong);
    });
    const std::string written = testing::internal::GetCapturedStderr();
    const std::string logged = Logged();
    for (const std::string& where : {written, logged}) {
        EXPECT_NE(where.find("error: short: 1\n"), std::string::npos) << where;
        EXPECT_NE(where.find("error: fits: " + fits + "\n"), std::string::npos);
        EXPECT_EQ(where.find("long: "), std::string::npos);
    }
    EXPECT_EQ(engine::ErrorCount(), 1) << "an error whose line cannot be made still counts";
    engine::TakeErrors();
}

TEST_F(Log, TheFileTurnsOverPastItsSizeKeepingTheOneBefore) {
    ASSERT_TRUE(engine::log::SetFile(file));
    const std::string line(1000, 'l');
    // Some 700 KiB in all, with a last line of its own.
    for (int count = 0; count < 700; ++count)
        engine::log::Info("{}", line);
    engine::log::Info("last");
    const std::string before = engine::ReadFile(folder.Path() / "game.1.log").value_or("");
    const std::string now = Logged();
    EXPECT_GT(before.size(), 400'000U);
    EXPECT_LE(before.size(), 512U * 1024);
    EXPECT_LT(now.size(), 300'000U);
    EXPECT_TRUE(now.ends_with(" info: last\n")) << now.substr(now.size() - std::min<std::size_t>(now.size(), 100));
    EXPECT_THAT(now.substr(0, 30),
                testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} info: l+"));
}

TEST_F(Log, AFileThatCannotBeOpenedOrWrittenCostsTheFileAlone) {
    // No such folder, and no memory to open the file with.
    EXPECT_FALSE(engine::log::SetFile(folder.Path() / "missing" / "game.log"));
    bool opened = true;
    WithNoMemory([&] { opened = engine::log::SetFile(file); });
    EXPECT_FALSE(opened);
    // A full disk closes the file, and the lines go on to standard error.
    ASSERT_TRUE(engine::log::SetFile(file));
    testing::internal::CaptureStderr();
    {
        const test::FullDisk disk;
        engine::log::Warning("{}", std::string(100, 'd'));
    }
    engine::log::Warning("after");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("warning: after\n"), std::string::npos);
    EXPECT_EQ(Logged().find("after"), std::string::npos);
}

} // namespace
