#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Pages;
}

namespace game {

/// The VIP screen: the three tiers' cards, side by side.
class Example01Scene : public ScreenBase {
public:
    void OnBackKeyPressed() override;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void ShowPage(int page);

    Ref<engine::ui::Pages> cards;
    std::vector<Ref<Object>> tierMarks;
};

} // namespace game
