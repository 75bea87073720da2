#include "game/meta/race/screens/RunEventInGame.h"

#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(RunEventInGame);
REGISTER_COMPONENT(RunEventInGameScreen);

void RunEventInGameScreen::Bind(Binder& scene) {
    scene.Field("highScoreText", highScoreText);
}

void RunEventInGameScreen::SetScore(int score) {
    highScoreText->SetNumber(score);
}

void RunEventInGame::Bind(Binder& scene) {
    BaseEventPopUp::Bind(scene);
    scene.Field("inGameScreen", inGameScreen);
}

void RunEventInGame::Show(int opponentScore) {
    Activate(true);
    inGameScreen->SetScore(opponentScore);
    inGameScreen->GetObject().SetActive(true);
}

void RunEventInGame::Close() {
    Activate(false);
    inGameScreen->GetObject().SetActive(false);
}

} // namespace game
