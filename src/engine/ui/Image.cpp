/*
 * Draws a sprite, a nine-slice or a plain colour as polygons for the painter, whole or filled in
 * part. Places run from 0 to 1 across the box, counted from the lower left, so fills, crops and
 * gradients combine without knowing its size. Paint settles the box and the atlas region, then a
 * Brush lays out the corners and asks ColorAt for the shade of each. Bind reads the settings from
 * the scene.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Choice.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<Image>("ui.Image");

/// Paints one sprite, or a plain colour, into a box.
struct Brush {
    Painter& painter;
    Box box;
    /// By the place in the box, from 0 to 1 each way.
    std::function<Color(Vec2)> colorAt;
    Atlas::Region region;

    Painter::Corner CornerAt(Vec2 place, Vec2 inSprite) const {
        return {box.At(place), region.uv.At(inSprite), colorAt(place)};
    }

    void Patch(const Box& place, const Box& inSprite) const {
        if (place.IsEmpty())
            return;
        const auto corner = [&](Vec2 at) { return CornerAt(place.At(at), inSprite.At(at)); };
        painter.Polygon(region, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }

    void NineSlice(const Sprite& sprite, float borderScale) {
        if (box.IsEmpty())
            return;
        // Borders that do not fit shrink together, so that round corners stay round.
        const Insets& slices = sprite.GetSource()->slices;
        // The floor of 1 avoids dividing by zero for a side without borders. Borders of 20 and 20
        // in a box 30 wide give a room.x of 0.75, and all four sides shrink to at most that.
        const Vec2 room = box.Size() / glm::max(slices.Sum(), Vec2(1));
        const Insets border = slices * std::min({borderScale, room.x, room.y});
        // Replaces whatever region the brush had, so callers need not set one. Only borders
        // thicker than the sprite's own ask for a sharper picture.
        region = painter.GetAtlas().Find(sprite, painter.Density() * std::max(borderScale, 1.0f));

        const Vec2 places[] = {Vec2(0), border.Low() / box.Size(), 1.0f - border.High() / box.Size(), Vec2(1)};
        const Vec2 cuts[] = {Vec2(0), slices.Low() / sprite.Size(), 1.0f - slices.High() / sprite.Size(), Vec2(1)};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Patch({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                      {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
    }

    void Pie(float turns, bool anticlockwise) const {
        // The painter fans its triangles out from the first corner, so the centre has to come
        // first.
        std::vector corners{CornerAt(Vec2(0.5f), Vec2(0.5f))};
        const auto addRim = [&](float turn) {
            const float angle = glm::two_pi<float>() * (anticlockwise ? -turn : turn);
            const Vec2 direction(std::sin(angle), std::cos(angle));
            // Dividing by the larger part pushes the point out to the edge of the square: an
            // eighth of a turn, (0.71, 0.71), lands on the corner (1, 1).
            const Vec2 place = 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
            corners.push_back(CornerAt(place, place));
        };
        // Stopping at each eighth catches the box's corners, which a straight edge would cut off:
        // 0.3 turns give rim points at 0, 0.125, 0.25 and 0.3.
        for (float eighths = 0; eighths / 8 < turns; ++eighths)
            addRim(eighths / 8);
        addRim(turns);
        painter.Polygon(region, corners);
    }
};

} // namespace

void Image::Bind(Binder& scene) {
    Graphic::Bind(scene);
    scene.Value("sprite", sprite);
    // Needs the sprite read first. The colour is read either way, but paints by itself only where
    // there is no sprite.
    plainColor = scene.Value("color", color) && !sprite;
    scene.Value("track", track);
    scene.Value("trackPadding", trackPadding);
    scene.Value("borderScale", borderScale);
    BindChoice(scene, "scaling", scaling,
               {{"contain", Scaling::Contain}, {"cover", Scaling::Cover}, {"stretch", Scaling::Stretch}});

    scene.Value("fill", fillAmount);
    scene.Value("fillReversed", fillReversed);
    BindChoice(scene, "fillMethod", fillMethod,
               {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});

    if (Color second; scene.Value("gradient", second))
        gradient = second;
    scene.Value("gradientAcross", gradientAcross);
    scene.Value("gradientOffset", gradientOffset);
}

void Image::SetSprite(Sprite newSprite) {
    // std::exchange hands back the old sprite, so a swap between sprites of equal size costs no
    // new layout.
    if (std::exchange(sprite, newSprite).Size() != newSprite.Size())
        GetRect().Invalidate();
}

float Image::NaturalHeight(float width) {
    return KeepsShape() ? width * sprite.Size().y / sprite.Size().x : sprite.Size().y;
}

Box Image::Bounds(const Sprite& shown) const {
    const Box box = GetRect().LocalBox().Shrunk(trackPadding);
    if (!shown || shown.IsSliced() || scaling != Scaling::Contain)
        return box;
    // The tighter direction decides: a 200x50 sprite in a 100x100 box has room (0.5, 2) and is
    // shown at 100x25, centred.
    const Vec2 room = box.Size() / shown.Size();
    const Vec2 half = shown.Size() * std::min(room.x, room.y) / 2.0f;
    return {box.Centre() - half, box.Centre() + half};
}

Color Image::ColorAt(Vec2 place) const {
    const float along = gradientAcross ? place.x : 1 - place.y;
    Color shade = color;
    if (gradient) {
        // Fading the image fades both ends.
        shade = Lerp(color.WithAlpha(1), *gradient, along + gradientOffset);
        shade.a *= color.a;
    }
    return {shade.r * look.brightness, shade.g * look.brightness, shade.b * look.brightness, shade.a};
}

Box Image::FilledPart() const {
    Box part{Vec2(0), Vec2(1)};
    const int axis = fillMethod == Fill::Vertical;
    // A bar reads in its language's direction, as a row does.
    const bool fromRight = track && fillMethod == Fill::Horizontal && IsRightToLeft();
    // Two reversals cancel out, so a reversed bar in a right-to-left language fills from the left.
    // From the right, an amount of 0.3 covers 0.7 to 1.
    if (fillReversed != fromRight)
        part.min[axis] = 1 - fillAmount;
    else
        part.max[axis] = fillAmount;
    return part;
}

void Image::Paint(Painter& painter) {
    if (track) {
        const Color white = Color().WithAlpha(color.a);
        Brush{painter, GetRect().LocalBox(), [white](Vec2) { return white; }}.NineSlice(track, borderScale);
    }

    const Sprite& shown = look.sprite ? look.sprite : sprite;
    Brush brush{painter, Bounds(shown), [this](Vec2 place) { return ColorAt(place); }};
    if ((!shown && !plainColor) || fillAmount <= 0 || brush.box.IsEmpty())
        return;

    const Box part = FilledPart();
    if (shown.IsSliced() && fillMethod != Fill::Radial) {
        // Shrinking the box instead of cutting the sprite keeps both end borders whole at any
        // amount. A gradient then runs over the filled part alone.
        brush.box = {brush.box.At(part.min), brush.box.At(part.max)};
        brush.NineSlice(shown, borderScale);
        return;
    }

    Box visible{Vec2(0), Vec2(1)};
    if (shown) {
        const Vec2 stretch = brush.box.Size() / shown.Size();
        const float largest = std::max(stretch.x, stretch.y);
        brush.region = painter.GetAtlas().Find(shown, painter.Density() * largest);
        // Cover crops the longer side evenly: a square sprite in a 200x100 box has stretch (2, 1),
        // so it shows its full width and 0.25 to 0.75 of its height.
        if (scaling == Scaling::Cover)
            visible = {0.5f - stretch / largest / 2.0f, 0.5f + stretch / largest / 2.0f};
    }
    if (fillMethod == Fill::Radial)
        brush.Pie(fillAmount, fillReversed);
    else
        brush.Patch(part, {visible.At(part.min), visible.At(part.max)});
}

} // namespace engine::ui
