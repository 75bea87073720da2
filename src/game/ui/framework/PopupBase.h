#pragma once

#include "game/ui/framework/PanelBase.h"

namespace game {

/// A panel of the `PopupFactory`.
class PopupBase : public PanelBase {
public:
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }
    void OnBackKeyPressed() override { Deactivate(); }
};

} // namespace game
