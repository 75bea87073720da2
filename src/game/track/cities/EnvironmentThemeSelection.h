#pragma once

#include "game/Engine.h"
#include "game/track/cities/GameplayRoadTheme.h"

namespace game {

/// Five buttons that switch the road's city at once, unlocked or not.
class EnvironmentThemeSelection : public Component {
public:
    /// The new city and the one before.
    static inline Event<GameplayRoadTheme, GameplayRoadTheme> onThemeChange;
    static inline Global<GameplayRoadTheme> currentGameTheme{GameplayRoadTheme::Jeddah};
    static inline Global<GameplayRoadTheme> previousGametheme{GameplayRoadTheme::Jeddah};

    static void ChangeTheme(GameplayRoadTheme city);

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
};

} // namespace game
