/*
 * Gives each layer name a small index, its place in one list shared by the whole process, and
 * reads layers and masks from text. Naming an unknown layer adds it.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::size_t MAX_LAYERS = 32;

/// Outlives a launch, so that a layer or mask may be kept in a constant.
std::deque<std::string>& Names() {
    // Growing a deque at its end leaves its strings where they are, so views returned by Name stay
    // valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    const std::size_t place = std::ranges::find(names, name) - names.begin();
    // An unknown name is placed at the list's size, so this holds only for a new name when all 32
    // are taken.
    if (place == MAX_LAYERS)
        throw std::length_error("too many layers: " + std::string(name));
    if (place == names.size())
        names.emplace_back(name);
    index = static_cast<std::uint8_t>(place);
}

std::string_view Layer::Name() const {
    return Names()[index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask.With(Layer(name));
    return mask;
}

bool ParseValue(std::string_view text, Layer& layer) {
    layer = Layer(text);
    return true;
}

bool ParseValue(std::string_view text, LayerMask& mask) {
    mask = {};
    // Words apply from left to right: "All -Default" leaves out Default, "-Default All" does not.
    for (const std::string_view word : Words(text)) {
        if (word == "All")
            mask = LayerMask::All();
        else
            mask = word.starts_with('-') ? mask.Without(Layer(word.substr(1))) : mask.With(Layer(word));
    }
    return true;
}

} // namespace engine
