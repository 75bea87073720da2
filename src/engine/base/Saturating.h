#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace engine {

/// `a + b`, held at the ends of the type's range instead of wrapping round.
template <std::integral T>
constexpr T SaturatingSum(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Every gain of a balance or a count goes through here, so that a player near the top stays there.
template <std::integral T>
constexpr void AddSaturating(T& total, std::type_identity_t<T> amount) {
    total = SaturatingSum(total, amount);
}

} // namespace engine
