#pragma once

#include "game/services/kpi/KpiManager.h"

namespace game {

/// Reports the steps of the first-run tutorial, and takes back a launch that ends before the last.
class TutorialKpi : public KpiBase {
public:
    static constexpr int LAST_STEP = 5;

    void OnTutorialStep(int step);

private:
    void OnApplicationQuit() override;
};

} // namespace game
