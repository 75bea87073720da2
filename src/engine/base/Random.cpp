#include "engine/base/Random.h"

#include "engine/base/Global.h"

#include <random>

namespace engine {

namespace {

// The standard distributions differ between libraries, so draws are scaled by hand.
Global<std::mt19937_64> generator;

} // namespace

void Random::Seed(std::uint64_t seed) {
    generator->seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((*generator)() % span));
}

float Random::Range(float min, float max) {
    constexpr int BITS = 24;
    const float unit = static_cast<float>((*generator)() >> (64 - BITS)) / ((1 << BITS) - 1);
    return min + (max - min) * unit;
}

} // namespace engine
