#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

/// What the two screens that follow a death share.
class ReviveOffer : public ScreenBase {
public:
    void Activate() override;
    void Deactivate() override;

protected:
    /// Closes the offer and the loading overlay, after a revive.
    void Close();
    /// Closes the offer and ends the run, after the Sorrik's parting gift if there is one.
    void GameOver();
    void EndRun();

private:
    /// Allowances are set at the start of each run, long before the screen first shows.
    bool IsCreatedAtLoad() const override { return true; }

    bool isGameoverQueued = false;
};

} // namespace game
