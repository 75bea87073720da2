#include "engine/base/Log.h"

#include "support/Shortage.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

/// On a thread of its own, where every allocation fails.
void WithNoMemory(const std::function<void()>& body) {
    const test::Shortage everything(1, test::Shortage::NEVER);
    std::thread(body).join();
}

TEST(Log, WithNoMemoryALineThatFitsIsWrittenAndALongerOneIsDroppedWithoutAThrow) {
    const std::string longText(5000, 'x');
    testing::internal::CaptureStderr();
    WithNoMemory([&longText] {
        engine::log::Error("short: {}", 1);
        engine::log::Warning("long: {}", longText);
        engine::ReportError("Where", longText);
    });
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("short: 1"), std::string::npos);
    EXPECT_EQ(written.find("long: "), std::string::npos);
    EXPECT_EQ(engine::ErrorCount(), 1) << "an error whose line cannot be made still counts";
    engine::TakeErrors();
}

} // namespace
