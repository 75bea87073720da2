#pragma once

#include <vector>

namespace game {

/// A row of chances for something to appear. Each is tried once, on the first new cell that reaches its distance.
class SpawnGates {
public:
    struct Gate {
        /// Road units since the gates were armed.
        int distance;
        /// Out of 100.
        int chance;
    };

    SpawnGates() = default;
    explicit SpawnGates(std::vector<Gate> gates) : gates(std::move(gates)) {}

    void CountCell();
    /// Uses up the next gate, if it has been reached.
    bool TryNext();
    void Rearm();

private:
    std::vector<Gate> gates;
    std::size_t next = 0;
    int distance = 0;
};

} // namespace game
