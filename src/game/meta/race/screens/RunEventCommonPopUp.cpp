/*
 * Shows a race message as header, description and picture, in the language of the player's
 * profile. The pop-up owns the callback and switches its screen on and off through the screen
 * factory. Setting the message and showing it are separate steps, so the message must be set first
 * or the previous one appears.
 */
#include "game/meta/race/screens/RunEventCommonPopUp.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

REGISTER_COMPONENT(RunEventCommonPopUp);
REGISTER_COMPONENT(RunEventCommonPopUpScreen);

namespace {
constexpr Color WHITE{1, 1, 1, 1}, RED{1, 0, 0, 1};
}

void RunEventCommonPopUpScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("header", header);
    scene.Field("description", description);
    scene.Field("picture", pictures);
    scene.Field("parentPopUp", _parentPopUp);
}

void RunEventCommonPopUpScreen::SetMessage(const EventMessage& message, MessageType type) {
    const RawMessage& texts = UserDetail::Profile().isSelectedEnglishLanguage ? message.english : message.arabic;
    header->SetText(texts.header);
    header->SetColor(type == MessageType::Warning ? RED : WHITE);
    description->SetText(texts.description);
    description->SetColor(RED);
    // Pictures are matched by position, so the scene must list them in the order of `MessageType`:
    // `HighScoreBroke` is 1 and lights the second. The others are switched off, which clears the
    // picture of an earlier message.
    for (int index = 0; const Ref<Object>& picture : pictures)
        picture->SetActive(index++ == static_cast<int>(type));
}

void RunEventCommonPopUpScreen::OnBackKeyPressed() {
    AudioManager::PlayButtonSound();
    _parentPopUp->Close();
}

void RunEventCommonPopUp::Bind(Binder& scene) {
    BaseEventPopUp::Bind(scene);
    scene.Field("popUpScreen", popUpScreen);
}

void RunEventCommonPopUp::Show(Action onClose) {
    Activate(true);
    _onClose = std::move(onClose);
    ScreenFactory::Instance()->Activate(*popUpScreen);
}

void RunEventCommonPopUp::Close() {
    Activate(false);
    ScreenFactory::Instance()->Deactivate(*popUpScreen);
    // Runs last, with the screen already gone and the member emptied, so a callback that shows the
    // next message is not undone.
    std::exchange(_onClose, {})();
}

} // namespace game
