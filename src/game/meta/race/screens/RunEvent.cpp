/*
 * Runs the race's main pop-up, which has one slot for either the race panel or the announcement of
 * an opponent. Both ways of showing it store the caller's callback and fill the slot; closing
 * empties the slot and then runs that callback. The announcement closes itself through its parent
 * pop-up, so its back key and info button take the same path.
 */
#include "game/meta/race/screens/RunEvent.h"

#include "engine/ui/Widgets.h"
#include "game/meta/race/RunEventCanvasController.h"
#include "game/meta/race/RunEventManager.h"
#include "game/meta/race/screens/RunEventPlayerProfile.h"
#include "game/meta/race/screens/RunEventScreen.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

REGISTER_COMPONENT(RunEvent);
REGISTER_COMPONENT(RunEventOpponentFoundYouUI);

void RunEvent::Bind(Binder& scene) {
    BaseEventPopUp::Bind(scene);
    scene.Field("runEventScreen", runEventScreen);
    scene.Field("foundScreen", foundScreen);
}

void RunEvent::Show(Action onClose) {
    Open(*runEventScreen, std::move(onClose));
}

void RunEvent::ShowFound(Action onClose, MatchedType type) {
    // The text is chosen before the screen opens, so an earlier announcement's wording does not
    // appear.
    foundScreen->SetType(type);
    Open(*foundScreen, std::move(onClose));
}

void RunEvent::Open(EventChildScreen& screen, Action onClose) {
    _onClose = std::move(onClose);
    Activate(true);
    content.Show(screen, *this);
}

void RunEvent::Close() {
    Activate(false);
    content.Clear();
    // The callback is taken out before it runs, so it may open this pop-up again and the new
    // callback survives.
    std::exchange(_onClose, {})();
}

void RunEventOpponentFoundYouUI::Bind(Binder& scene) {
    EventChildScreen::Bind(scene);
    scene.Field("message", message);
    scene.Field("opponentProfile", opponentProfile);
    engine::ui::BindClick(scene, "infoBtn", {this, &RunEventOpponentFoundYouUI::OnInfoClick});
}

void RunEventOpponentFoundYouUI::SetType(MatchedType type) {
    message->SetKey(type == MatchedType::PlayerMatched ? "OPPONENT_FOUND" : "OPPONENT_HERE_TO_CHALLENGE_YOU");
}

void RunEventOpponentFoundYouUI::Enable(Component& parentPanel) {
    // `OnBackKeyPressed` finds the pop-up to close through this.
    parent = parentPanel;
    ScreenFactory::Instance()->Activate(*this);
    opponentProfile->SetInfo(RunEventManager::GetInstance()->eventDetails.opponent);
}

void RunEventOpponentFoundYouUI::Disable() {
    ScreenFactory::Instance()->Deactivate(*this);
}

void RunEventOpponentFoundYouUI::OnBackKeyPressed() {
    EventChildScreen::OnBackKeyPressed();
    if (const auto popUp = Parent<RunEvent>())
        popUp->Close();
}

void RunEventOpponentFoundYouUI::OnInfoClick() {
    // Closing comes first, so the pop-up's callback has run before the first-time panel is asked
    // for.
    OnBackKeyPressed();
    RunEventManager::GetInstance()->CanvasController().ShowFirstTimePanel();
}

} // namespace game
