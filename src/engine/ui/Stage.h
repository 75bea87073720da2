#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace engine::ui {

/// The canvases of one launch: lays them out, lists what they show and draws it.
class Stage : public System, private RenderHook {
public:
    /// A rectangle on show, with what it inherits from those around it.
    struct Item {
        Rect* rect = nullptr;
        /// Null when it shows nothing itself.
        Graphic* graphic = nullptr;
        float alpha = 1;
        float canvasScale = 1;
        /// In pixels.
        Box clip;
        Vec2 shift{0};
        bool touchable = true;
    };
    struct Picture {
        /// Bottom first. Valid until the tree changes.
        std::vector<Item> items;
        /// The first item hides all that lay before it, which is left out.
        bool opaque = false;
        bool keepsCovered = false;

        /// The topmost item that takes a touch there.
        const Item* Hit(Vec2 point) const;
    };

    Stage();
    ~Stage() override;
    static Stage& Current() { return World::Use<Stage>(); }

    void Add(Canvas& canvas);
    /// Has the tree below this top rectangle laid out by the end of the step.
    void Schedule(Rect& top);
    void LayOut();
    /// What the screen canvases show now.
    Picture Overlay(bool keepCovered = false);

    void SetTranslator(Translator newTranslator, bool newRightToLeft);
    const Translator& GetTranslator() const { return translator; }
    bool IsRightToLeft() const { return rightToLeft; }

private:
    void OnPhase(Phase phase) override;
    void PrepareDraw(DrawStats& stats) override;
    bool CoversScene() const override { return prepared.opaque; }
    void DrawInScene(const View& view, DrawStats& stats) override;
    void DrawOverlay(const gl::Target& target, DrawStats& stats) override;

    void FollowScreen();
    static void InvalidateAll();
    static void Collect(Rect& rect, Item item, Picture& picture);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Rect>> scheduled;
    Vec2 screenSize{0};
    Vec4 safeInsets{0};
    Translator translator;
    bool rightToLeft = false;
    Picture prepared;
    std::unique_ptr<Painter> painter;
};

} // namespace engine::ui
