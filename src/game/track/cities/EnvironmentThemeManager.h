#pragma once

#include "game/Engine.h"
#include "game/track/cities/GameplayRoadTheme.h"

namespace game {

/// Shows the chosen city's houses round the opening street.
class EnvironmentThemeManager : public Component {
public:
    static constexpr int TOTAL_ENVIRONMENT_THEME = 5;

    void SetEnvironmentTheme(GameplayRoadTheme city);

private:
    void Bind(Binder& scene) override;
    void OnStart() override;

    std::vector<Ref<Object>> environmentChunks;
};

} // namespace game
