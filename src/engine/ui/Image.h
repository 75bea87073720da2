#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A tinted sprite or a plain colour, which may be filled in part. A `<Bar>` is one too.
class Image : public Graphic {
public:
    /// `Radial` goes clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };
    enum class Scaling { Contain, Cover, Stretch };

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite);
    void SetSprite(std::string_view name) { SetSprite(Sprite(name)); }
    /// False for an image that only holds a place, such as the back of a tile.
    bool DrawsItself() const { return sprite || plainColor; }

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1; NaN is full.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// Multiplies the thickness of a nine-slice's border.
    float borderScale = 1;
    /// Slides the gradient: -1 shows only its first colour, 1 only its second.
    float gradientOffset = 0;

    /// How a control shows its state without touching the sprite and colour that the game has set.
    struct Look {
        Sprite sprite;
        float brightness = 1;
    };
    Look look;

    float NaturalWidth() override { return sprite.Size().x; }
    float NaturalHeight(float width) override;
    bool KeepsShape() const override { return sprite && !sprite.IsSliced(); }
    void Paint(Painter& painter) override;

private:
    void Bind(Binder& scene) override;
    Box Bounds(const Sprite& shown) const;
    Color ColorAt(Vec2 place) const;
    Box FilledPart() const;

    Sprite sprite, track;
    Insets trackPadding;
    bool plainColor = false;
    Scaling scaling = Scaling::Contain;
    Fill fillMethod = Fill::Horizontal;
    bool fillReversed = false;
    float fillAmount = 1;
    std::optional<Color> gradient;
    bool gradientAcross = false;
};

} // namespace engine::ui
