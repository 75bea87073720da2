#pragma once

#include "engine/scene/Binder.h"
#include "engine/storage/Json.h"

namespace game {

/// Reads the JSON asset that an attribute names, as in `levels="settings/sorrik_levels.json"`.
template <class Settings>
void BindSettings(engine::Binder& scene, std::string_view attribute, Settings& settings) {
    std::string file;
    scene.RequiredValue(attribute, file);
    settings = engine::LoadJsonAsset<Settings>(file);
}

} // namespace game
