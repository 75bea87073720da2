#pragma once

#include <cstddef>
#include <limits>

namespace test {

/// A memory shortage, for as long as it lives, on every thread but the one that starts it: of the allocations that
/// those threads make through operator new (and through any allocator that asks `Fails`), it counts each, and the
/// ones from `first` on, `count` of them, fail. So a test fails every allocation of a request in turn as the server
/// makes it on its own threads, and the test's own client is spared. One at a time. Under the thread sanitizer, whose
/// operator new cannot be replaced, only the allocators that ask `Fails` see it.
class Shortage {
public:
    static constexpr std::size_t NEVER = std::numeric_limits<std::size_t>::max();

    /// Counts and fails nothing.
    Shortage() : Shortage(NEVER, 0) {}
    Shortage(std::size_t first, std::size_t count);
    Shortage(const Shortage&) = delete;
    ~Shortage();

    std::size_t Counted() const;
    std::size_t Failed() const;

    /// Whether the allocation that the calling thread is about to make is to fail; counts it.
    static bool Fails() noexcept;
};

} // namespace test
