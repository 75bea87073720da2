#pragma once

#include "game/meta/events/EventPopUp.h"

namespace engine::ui {
class Text;
} // namespace engine::ui

namespace game {

/// The face of the marker. It is no panel of the factory, so the back key never stops at it.
class RunEventInGameScreen : public Component {
public:
    void SetScore(int score);

private:
    void Bind(Binder& scene) override;
    void OnUpdate() override;

    Ref<engine::ui::Text> highScoreText;
};

/// The banner over the track where the opponent's best run ended.
class RunEventInGame : public BaseEventPopUp {
public:
    void Show(int opponentScore);
    void Close() override;

private:
    void Bind(Binder& scene) override;

    Ref<RunEventInGameScreen> inGameScreen;
};

} // namespace game
