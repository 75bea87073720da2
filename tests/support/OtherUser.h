#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>

namespace test {

namespace detail {

/// In the child: it becomes the player, answers by its exit code and leaves by `_exit`, so that nothing of the test
/// process (its other tests, its exit handlers, the sanitizer's leak check) runs a second time.
[[noreturn]] inline void AnswerAs(const passwd& player, const std::filesystem::path& path,
                                  const std::function<testing::AssertionResult()>& question) {
    if (setgroups(0, nullptr) != 0 || setgid(player.pw_gid) != 0 || setuid(player.pw_uid) != 0) {
        std::cerr << "the child cannot become " << player.pw_name << ": " << std::strerror(errno) << std::endl;
        _exit(2);
    }
    // A path that the player cannot reach would fail to be written for the wrong reason.
    struct stat reached {};
    if (lstat(path.c_str(), &reached) != 0) {
        std::cerr << player.pw_name << " cannot reach " << path << std::endl;
        _exit(2);
    }
    const testing::AssertionResult answer = question();
    if (!answer)
        std::cerr << "it does not hold for " << player.pw_name << ": " << answer.message() << std::endl;
    _exit(answer ? 0 : 1);
}

} // namespace detail

/// That `question` holds for `player`, asked by a test that runs as the superuser, who writes where the owner may not.
/// It is answered in a child that Google Test starts as it does its death tests in their thread-safe style: the test
/// program run anew and the same test again up to this call, on a fixture of its own. A bare fork of the test process
/// could not be trusted to go on: another of its threads may hold a lock that the child then waits on for ever, and
/// SQLite's own note of which files the process has open and locked, which its locks in the child would rely on, no
/// longer holds there. So the question finds for itself, in the child, what it checks of the files that it touched.
inline void ExpectHoldsFor(const passwd& player, const std::filesystem::path& path,
                           const std::function<testing::AssertionResult()>& question) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(detail::AnswerAs(player, path, question), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace test
