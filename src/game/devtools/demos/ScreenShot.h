#pragma once

#include "game/Engine.h"

#include <filesystem>

namespace game {

/// Saves the picture beside the project folder whenever K is pressed.
class ScreenShot : public Component {
public:
    /// A dated name for a picture; its folder is made if need be.
    static std::filesystem::path ScreenShotName(int width, int height);

private:
    void OnUpdate() override;
    Routine Capture();

    int count = 0;
};

} // namespace game
