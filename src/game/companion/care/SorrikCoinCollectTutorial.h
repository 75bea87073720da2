#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

/// Explains, before the first run with a fed Sorrik, what he does.
class SorrikCoinCollectTutorial : public ScreenBase {
public:
    /// It counts as seen from here on, however it is left.
    void Activate() override;
    void Deactivate() override;
    void SetOnCloseCallback(Action onClose) { _onClose = std::move(onClose); }
    void ResumeGame() { OnBackKeyPressed(); }

private:
    void Bind(Binder& scene) override;

    Action _onClose;
};

} // namespace game
