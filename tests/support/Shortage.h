#pragma once

#include <cstddef>
#include <limits>

namespace test {

/// A memory shortage, for as long as it lives, on every thread but the one that starts it: of the allocations that
/// those threads make through the chosen allocators (operator new, OpenSSL's, and any other that asks `Fails`), it
/// counts each, and from `first` on, `count` fail. So a test fails every allocation of a request in turn
/// as the server makes it on its own threads, and the test's own client is spared. One at a time. Under the thread
/// sanitizer, whose operator new cannot be replaced, operator new goes uncounted.
class Shortage {
public:
    enum Allocator : unsigned { NEW = 1, SQLITE = 2, OPENSSL = 4, ALL = NEW | SQLITE | OPENSSL };
    static constexpr std::size_t NEVER = std::numeric_limits<std::size_t>::max();

    /// Counts and fails nothing.
    Shortage() : Shortage(NEVER, 0) {}
    Shortage(std::size_t first, std::size_t count, unsigned allocators = ALL);
    Shortage(const Shortage&) = delete;
    ~Shortage();

    std::size_t Counted() const;
    std::size_t Failed() const;

    /// Whether the allocation that the calling thread is about to make is to fail; counts it.
    static bool Fails(Allocator allocator) noexcept;
    /// OpenSSL takes an allocator only before it has allocated anything, which it may have done as the program
    /// started.
    static bool ReachesOpenSsl();
};

} // namespace test
