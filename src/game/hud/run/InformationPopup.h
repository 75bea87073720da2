#pragma once

#include "game/ui/popups/PopUp.h"

#include <string_view>

namespace game {

/// A notice that freezes the game for as long as it shows.
class InformationPopup : public PopUp {
public:
    /// For this showing only: the next one starts with the picture of a missing ad again.
    void ShowIcon(std::string_view sprite);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::ui::Image> noticeIcon;
};

} // namespace game
