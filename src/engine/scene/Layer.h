#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A named group of objects for rays and cameras. Names are data: the first use of one defines it (at most 32).
class Layer {
public:
    /// "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    std::uint32_t Bit() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index = 0;
};

/// A set of layers. In markup: "Ground Ramp", "All", or "All -Invisible".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Has(Layer layer) const { return bits & layer.Bit(); }
    LayerMask With(Layer layer) const { return {bits | layer.Bit()}; }
    LayerMask Without(Layer layer) const { return {bits & ~layer.Bit()}; }
    bool operator==(const LayerMask&) const = default;
};

bool ParseValue(std::string_view text, Layer& layer);
bool ParseValue(std::string_view text, LayerMask& mask);

} // namespace engine
