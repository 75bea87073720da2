/*
 * Shows an upsell's screen and tells the waiting caller when it is done. DynamicPopUp keeps the
 * caller's action and the remote data, while DynamicPopUpScreen draws the texts and passes closing
 * back to it. The action survives DisableUi and runs only through Close, which lets the shop open
 * in between.
 */
#include "game/shop/upsell/DynamicPopUp.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/shop/screens/ShopScreen.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

REGISTER_COMPONENT(DynamicPopUp);

void DynamicPopUp::Bind(Binder& scene) {
    scene.Field("popUpScreen", popUpScreen);
}

void DynamicPopUp::Initialize(const DynamicPopUpPanel& panel, DpPopUpType type) {
    popUpData = panel;
    popUpType = type;
    ScreenFactory::Instance()->Register(*popUpScreen);
    // Needs popUpData to be set, as the screen draws its texts at once.
    popUpScreen->Initialize(*this);
}

void DynamicPopUp::ShowPopUp(Action onClose) {
    // Stored before the activation, because a screen may call Close while it is being enabled.
    closed = std::move(onClose);
    ScreenFactory::Instance()->Activate(*popUpScreen);
}

void DynamicPopUp::Close() {
    DisableUi();
    // Emptied before it runs, so the action may show this pop-up again without losing the new one.
    std::exchange(closed, {})();
}

void DynamicPopUp::DisableUi() {
    ScreenFactory::Instance()->Deactivate(*popUpScreen);
}

void DynamicPopUpScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("heading", heading);
    scene.Field("description", description);
    scene.Operation("OnClose", {this, &DynamicPopUpScreen::OnClose});
    scene.Operation("OnButtonClick", {this, &DynamicPopUpScreen::OnMainButtonClick});
}

void DynamicPopUpScreen::Initialize(DynamicPopUp& parent) {
    ParentPanel = &parent;
    ShowTexts();
}

void DynamicPopUpScreen::OnEnable() {
    // The language may have changed since the launch.
    ShowTexts();
}

void DynamicPopUpScreen::ShowTexts() {
    const DynamicPopUpPanel& panel = ParentPanel->popUpData;
    const DynamicPopUpBaseData& texts = UserDetail::Profile().isSelectedEnglishLanguage ? panel.english : panel.arabic;
    heading->SetText(texts.heading);
    description->SetText(texts.description);
}

void DynamicPopUpScreen::OnMainButtonClick() {
    ParentPanel->DisableUi();
    // The caller keeps waiting during the visit to the shop, whose closing then leads to Close.
    if (ParentPanel->popUpType == DpPopUpType::Shop)
        ScreenFactory::Instance()->Activate<ShopScreen>()->CallOnClose({this, &DynamicPopUpScreen::OnClose});
}

void DynamicPopUpScreen::OnClose() {
    Log::Print("[DPScreen] ::: Closing");
    ParentPanel->Close();
}

void DynamicPopUpScreen::OnBackKeyPressed() {
    ScreenBase::OnBackKeyPressed();
    OnClose();
}

} // namespace game
