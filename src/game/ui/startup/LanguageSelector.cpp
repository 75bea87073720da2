/*
 * Sets the toggle that matches the profile each time the screen is enabled, and passes a change on
 * to LanguageChoice, raising onlanguageChange when the language really differs.
 */
#include "game/ui/startup/LanguageSelector.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/services/analytics/AnalyticParameterName.h"
#include "game/ui/text/LanguageChoice.h"

namespace game {

REGISTER_COMPONENT(LanguageSelector);

void LanguageSelector::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("englishToggle", englishToggle);
    scene.Field("arabicToggle", arabicToggle);
    // One listener serves both languages, since isOn being false means Arabic.
    englishToggle->onValueChanged.Add({this, &LanguageSelector::EnglishLanguageValChanged});
}

void LanguageSelector::InIt() {
    // Set without notifying, or showing the English choice would play the button sound.
    const bool english = UserDetail::Profile().isSelectedEnglishLanguage;
    (english ? englishToggle : arabicToggle)->SetOnWithoutNotify(true);
}

void LanguageSelector::EnglishLanguageValChanged(bool isOn) {
    AudioManager::PlayButtonSound();
    if (LanguageChoice::Choose(isOn, AnalyticParameterName::Home_Screen))
        onlanguageChange.Raise();
}

void LanguageSelector::ActivateLanguageSelector(Action onConfirm) {
    GetObject().SetActive(true);
    onConfirmCallBack = std::move(onConfirm);
}

} // namespace game
