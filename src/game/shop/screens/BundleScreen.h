// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class BundleScreen : public ScreenBase {
public:
    BundleScreen& SetPopUpMessage(std::string_view /*message*/) { return *this; }
    void SetData(Callback<bool> onClosed) { purchanseCallback = std::move(onClosed); }

    Callback<bool> purchanseCallback;
};

} // namespace game
