/*
 * Fills the companion's three tables from settings and keeps one loader for all readers: Instance
 * makes one when the lookup finds none, and a surplus one removes itself on creation.
 */
#include "game/companion/tables/ScriptableObjectLoader.h"

#include "game/core/common/BindSettings.h"

namespace game {

REGISTER_COMPONENT(ScriptableObjectLoader);

Ref<ScriptableObjectLoader> ScriptableObjectLoader::Instance() {
    if (auto loader = engine::FindSingleton<ScriptableObjectLoader>())
        return loader;
    return Object::Create("ScriptableObjectLoader").Add<ScriptableObjectLoader>();
}

void ScriptableObjectLoader::Bind(Binder& scene) {
    BindSettings(scene, "attributes", attributes);
    BindSettings(scene, "levels", levels);
    BindSettings(scene, "upgradeCosts", upgradeCosts);
}

void ScriptableObjectLoader::OnCreate() {
    // The lookup may find this very component, which must stay.
    if (const auto first = engine::FindSingleton<ScriptableObjectLoader>(); first && first.Get() != this)
        DestroyComponent();
}

} // namespace game
