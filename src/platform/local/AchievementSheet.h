#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace platform::local {

/// One line of the achievements view.
class AchievementRow final : public engine::Component {
public:
    void Show(std::string_view textKey, double percent);

private:
    void Bind(engine::Binder& scene) override;

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Image> progress, icon;
};

/// The game-services stand-in's achievements view.
class AchievementSheet final : public engine::Component {
public:
    static AchievementSheet& Show(std::string_view playerName);
    void Add(std::string_view textKey, double percent);

private:
    void Bind(engine::Binder& scene) override;
    /// Before the game, which must not get a back key that was meant for the sheet.
    int UpdateOrder() const override { return -1000; }
    void OnUpdate() override;

    engine::Ref<engine::ui::Text> heading;
    engine::Ref<engine::Object> list;
    engine::Template rowTemplate;
};

} // namespace platform::local
