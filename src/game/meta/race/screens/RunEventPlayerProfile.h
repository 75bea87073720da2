#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

struct RunEventPlayerInfo;

/// One racer's picture, name and figures.
class RunEventPlayerProfile : public Component {
public:
    void MakeLead(bool isLead);
    void SetInfo(const RunEventPlayerInfo& info);
    /// The local player, as "You" with the runner that the player runs as.
    void SetOwnInfo(RunEventPlayerInfo info);

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Text> playerName, score, winCount, winStreak;
    Ref<engine::ui::Image> profilePic;
    Ref<Object> crown, glow;
    std::vector<engine::ui::Sprite> profileSprites;
};

} // namespace game
