/*
 * Picks the text and icon of a failed list by whether there is a connection at that moment.
 */
#include "game/ui/widgets/ListFailureLook.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/InternetConnection.h"

namespace game {

REGISTER_COMPONENT(ListFailureLook);

void ListFailureLook::Bind(Binder& scene) {
    scene.Field("failureIcon", icon);
    scene.Field("failureText", message);
    scene.RequiredValue("offlineKey", offlineKey);
    scene.RequiredValue("failedKey", failedKey);
    scene.RequiredValue("offlineIcon", offlineIcon);
    scene.RequiredValue("failedIcon", failedIcon);
}

void ListFailureLook::OnEnable() {
    // Checked once per enabling, so text and icon agree; a connection that returns later changes
    // nothing until the next enabling.
    const bool isOffline = !InternetConnection::IsAvailable();
    message->SetKey(isOffline ? offlineKey : failedKey);
    icon->SetSprite(isOffline ? offlineIcon : failedIcon);
}

} // namespace game
