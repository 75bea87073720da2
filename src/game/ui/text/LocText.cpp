#include "game/ui/text/LocText.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(LocText);
REGISTER_COMPONENT(LocTextTMP);
REGISTER_COMPONENT(LocTextRTL);

void BaseLocText::Bind(Binder& scene) {
    scene.Sibling(text);
    scene.Value("key", key);
    scene.Value("options", options);
}

// A localizer that comes later announces its first language, so there is no need to wait for it.
void BaseLocText::OnEnable() {
    Localizer::OnLanguageChanged.Add({this, &BaseLocText::LocalizeText});
    LocalizeText();
}

void BaseLocText::OnDisable() {
    Localizer::OnLanguageChanged.Remove({this, &BaseLocText::LocalizeText});
}

void BaseLocText::LocalizeText() {
    if (Localizer::Instance())
        text->SetText(LookUp());
}

} // namespace game
