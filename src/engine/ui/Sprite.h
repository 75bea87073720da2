#pragma once

#include "engine/ui/Box.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

/// A picture for an `Image`, cheap to copy. In markup: its path below assets/icons, without ".svg" or ".png".
class Sprite {
public:
    /// What the renderer makes pixels from.
    struct Source {
        std::string name;
        std::string bytes;
        bool isVector = false;
        Vec2 size{0};
        Insets slices;
    };

    Sprite() = default;
    /// Throws `AssetError` when there is no such file.
    explicit Sprite(std::string_view name);
    static bool Exists(std::string_view name);
    /// From a downloaded PNG file; empty when it is not one.
    static Sprite FromPng(std::string bytes);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const { return source ? std::string_view(source->name) : std::string_view(); }
    /// In canvas units.
    Vec2 Size() const { return source ? source->size : Vec2(0); }
    bool IsSliced() const { return source && source->slices.Sum() != Vec2(0); }
    const std::shared_ptr<const Source>& GetSource() const { return source; }

private:
    std::shared_ptr<const Source> source;
};

/// An empty text is no sprite.
bool ParseValue(std::string_view text, Sprite& sprite);

} // namespace engine::ui
