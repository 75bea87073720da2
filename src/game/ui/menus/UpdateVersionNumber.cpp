#include "game/ui/menus/UpdateVersionNumber.h"

#include "engine/ui/Widgets.h"
#include "game/backend/config/Settings.h"

namespace game {

REGISTER_COMPONENT(UpdateVersionNumber);

void UpdateVersionNumber::Bind(Binder& scene) {
    scene.Field("versionNumber", versionNumber);
}

void UpdateVersionNumber::OnStart() {
    versionNumber->SetText("Version:" + LoadSettings<BuildSettings>().androidVersion);
}

} // namespace game
