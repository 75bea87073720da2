#include "game/meta/goals/BaseTab.h"

#include "engine/scene/Binder.h"
#include "game/ui/popups/InternetConnection.h"

namespace game {

void BaseTab::Bind(Binder& scene) {
    scene.Field("content", content);
    scene.Field("loadingLook", loadingLook);
    scene.Field("offlineLook", offlineLook);
}

void BaseTab::ShowContent(bool hasContent) const {
    const bool isOnline = InternetConnection::IsAvailable();
    content->SetActive(hasContent);
    loadingLook->SetActive(!hasContent && isOnline);
    offlineLook->SetActive(!hasContent && !isOnline);
}

} // namespace game
