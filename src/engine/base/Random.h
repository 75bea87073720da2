#pragma once

#include <cstdint>
#include <stdexcept>

namespace engine {

/// The game's one random source: the same seed gives the same game. Not for secrets or ids.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// In [min, max); `min` when that is empty.
    static int Range(int min, int max);
    /// In [min, max].
    static float Range(float min, float max);
    /// In [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

    /// Throws on an empty list.
    template <class List>
    static auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }
};

} // namespace engine
