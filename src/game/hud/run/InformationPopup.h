#pragma once

#include "game/ui/popups/PopUp.h"

namespace game {

/// A notice that freezes the game for as long as it shows.
class InformationPopup : public PopUp {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
