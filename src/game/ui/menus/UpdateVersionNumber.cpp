/*
 * Keeps a version label in step with the chosen language by listening for language changes while
 * the component is enabled.
 */
#include "game/ui/menus/UpdateVersionNumber.h"

#include "engine/ui/Widgets.h"
#include "game/backend/config/Settings.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(UpdateVersionNumber);

void UpdateVersionNumber::Bind(Binder& scene) {
    scene.Field("versionNumber", versionNumber);
}

void UpdateVersionNumber::OnEnable() {
    Localizer::OnLanguageChanged.Add({this, &UpdateVersionNumber::Show});
    // The event only tells of later changes, so the first text has to be written here.
    Show();
}

void UpdateVersionNumber::OnDisable() {
    Localizer::OnLanguageChanged.Remove({this, &UpdateVersionNumber::Show});
}

void UpdateVersionNumber::Show() {
    // Without a Localizer the label keeps its text until the next language change or enabling.
    if (!Localizer::Instance())
        return;
    versionNumber->SetText(Localizer::Format("VERSION", LoadSettings<BuildSettings>().androidVersion));
}

} // namespace game
