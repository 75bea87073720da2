/*
 * Opens and closes a revive offer, lowering the music and broadcasting whether the offer is on
 * screen.
 */
#include "game/hud/revive/ReviveOffer.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/hud/run/UIHandler.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

namespace {
constexpr float REDUCED_VOLUME = 0.2f;
}

void ReviveOffer::Activate() {
    isGameoverQueued = false;
    ScreenBase::Activate();
    if (const auto audio = AudioManager::Instance()) {
        audio->ReduceBgMusicVolume(REDUCED_VOLUME);
        audio->StopInGameBgFlyingTunnel();
    }
    EventConstants::OnReviveScreen.Broadcast(true);
}

void ReviveOffer::Deactivate() {
    ScreenBase::Deactivate();
    EventConstants::OnReviveScreen.Broadcast(false);
}

void ReviveOffer::Close() {
    ScreenFactory::Instance()->Deactivate(*this);
    LoadingScreen::Hide();
}

void ReviveOffer::GameOver() {
    // The first call sets the flag, so a repeated one stops here and the broadcast below goes out
    // once for each offer; Activate clears it again.
    if (std::exchange(isGameoverQueued, true))
        return;
    ScreenFactory::Instance()->Deactivate(*this);
    // The run does not end in this method: EndRun goes out with the broadcast as a callback.
    EventConstants::OnReviveScreenTimeEnd.Broadcast({this, &ReviveOffer::EndRun});
}

void ReviveOffer::EndRun() {
    UIHandler::Instance()->ActivateGameOverScreen(false);
    GameController::GetInstance()->GuiEvent(GuiEventType::GameOver);
}

} // namespace game
