#pragma once

#include "game/Engine.h"

namespace game {

/// Switches on a decoration's variant. So far every theme has the first.
class ThemeSelector : public Component {
public:
    void OnThemeChange(int /*theme*/) { themesObjs.at(0)->SetActive(true); }
    void AddListener();
    void RemoveListener();

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { OnThemeChange(0); }

    std::vector<Ref<Object>> themesObjs;
};

} // namespace game
