/*
 * Turns linear progress into eased progress, by a named ease or by a curve through keys. The
 * families are written once, in their "in" form, and `Evaluate` mirrors that to get the other two
 * forms. `Curve::Evaluate` joins neighbouring keys with cubic pieces, and `ParseValue` reads such
 * a curve from text.
 */
#include "engine/time/Ease.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float BounceOut(float t) {
    constexpr float GRAVITY = 7.5625f, SPAN = 2.75f;
    // A parabola around `middle / SPAN`. The pieces meet at 1: at t = 1 / 2.75, the first gives 1
    // and the second 0.25 + 0.75.
    const auto arc = [&](float middle, float height) { return GRAVITY * std::pow(t - middle / SPAN, 2.0f) + height; };
    if (t < 1 / SPAN)
        return arc(0, 0);
    if (t < 2 / SPAN)
        return arc(1.5f, 0.75f);
    return t < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`.
constexpr float (*FAMILIES[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * PI / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are returned exactly, since not every formula hits them: the exponential one would
    // start at 2^-10.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return ease == Ease::Punch || ease == Ease::Shake ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Spring: return 1 - (1 - t) * std::exp(-4 * t) * std::cos(t * 3.5f * PI);
        case Ease::Punch: return std::sin(t * 3 * PI) * (1 - t) * (1 - t) * 1.4f;
        case Ease::Shake: return std::sin(t * 2 * PI);
        default: break;
    }
    // Relies on the enum listing in, out and in-out for each family, in the table's order:
    // `InOutCubic` has index 8, so family 2 and form 2.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = FAMILIES[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float t) const {
    if (keys.empty())
        return t;
    const auto next = std::ranges::upper_bound(keys, t, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;

    // The slope between the neighbours on both sides, or one-sided at an end key. For "0:0 0.6:1.1
    // 1:1" it is 1 at the middle key.
    const auto slopeAt = [this](auto key) {
        const Key& before = key == keys.begin() ? *key : key[-1];
        const Key& after = key + 1 == keys.end() ? *key : key[1];
        return (after.value - before.value) / (after.time - before.time);
    };
    const auto last = next - 1;
    const float span = next->time - last->time, u = (t - last->time) / span, v = 1 - u;
    // The second term vanishes at both keys but sets the slope there, so adjoining pieces meet
    // without a kink.
    return last->value + (next->value - last->value) * u * u * (3 - 2 * u) +
           span * u * v * (slopeAt(last) * v - slopeAt(next) * u);
}

bool ParseValue(std::string_view text, Curve& curve) {
    curve.keys.clear();
    for (const std::string_view word : Words(text)) {
        const auto halves = Split(word, ':');
        const auto time = ParseFloat(halves.front()), value = ParseFloat(halves.back());
        // Times must strictly increase, which keeps the divisions in `Curve::Evaluate` from being
        // by zero. On failure the keys read so far remain.
        if (halves.size() != 2 || !time || !value || (!curve.keys.empty() && *time <= curve.keys.back().time))
            return false;
        curve.keys.push_back({*time, *value});
    }
    return true;
}

} // namespace engine
