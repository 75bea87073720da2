#pragma once

#include <string_view>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Spring,
    Punch, Shake, // these two end where they began
};
// clang-format on

float Evaluate(Ease ease, float t);

/// A smooth curve through keys, level before the first and after the last. In markup: "0:0 0.6:1.1 1:1".
struct Curve {
    struct Key {
        float time, value;
    };
    std::vector<Key> keys;

    /// Without keys, `t` itself.
    float Evaluate(float t) const;
};

bool ParseValue(std::string_view text, Curve& curve);

} // namespace engine
