#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace test {

/// Answers `question` in a child process that has become `player`, for tests that run as the superuser, who writes
/// where the owner may not. The child answers by its exit code and leaves by `_exit`, so that nothing of the test
/// process (its other tests, its exit handlers, the sanitizer's leak check) runs a second time.
inline testing::AssertionResult HoldsFor(const passwd& player, const std::filesystem::path& path,
                                         const std::function<bool()>& question) {
    enum Answer { Yes, No, CannotBecomeThePlayer, CannotReachThePath };
    const pid_t child = fork();
    if (child < 0)
        return testing::AssertionFailure() << "cannot fork: " << std::strerror(errno);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(player.pw_gid) != 0 || setuid(player.pw_uid) != 0)
            _exit(CannotBecomeThePlayer);
        // A path that the player cannot reach would fail to be written for the wrong reason.
        struct stat reached {};
        if (lstat(path.c_str(), &reached) != 0)
            _exit(CannotReachThePath);
        _exit(question() ? Yes : No);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int answer = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    switch (answer) {
        case Yes: return testing::AssertionSuccess();
        case No: return testing::AssertionFailure() << "it does not hold for " << player.pw_name;
        case CannotBecomeThePlayer: return testing::AssertionFailure() << "the child cannot become " << player.pw_name;
        case CannotReachThePath: return testing::AssertionFailure() << player.pw_name << " cannot reach " << path;
        default: return testing::AssertionFailure() << "the child ended with status " << status;
    }
}

} // namespace test
