#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace game::ArrayHelper {

/// Elements are equal when they read the same, so 5 equals "5".
template <class A, class B>
bool AreEqual(const std::vector<A>& a, const std::vector<B>& b) {
    return std::ranges::equal(a, b, [](const A& x, const B& y) { return fmt::to_string(x) == fmt::to_string(y); });
}

template <class T>
std::vector<T> ReDimPreserve(std::vector<T> array, std::size_t newSize) {
    array.resize(newSize);
    return array;
}

/// Throws past the end.
template <class T>
std::vector<T> RemoveElement(std::vector<T> array, std::size_t elementIndex) {
    array.erase(array.begin() + (&array.at(elementIndex) - array.data()));
    return array;
}

} // namespace game::ArrayHelper
