#pragma once

#include "game/services/kpi/KpiManager.h"

namespace game {

/// Reports the launch, and how long it took to reach the home screen.
class LoadingTimeKpi : public KpiBase {
public:
    static constexpr char IsAlreadyInstalled[] = "IsAlreadyInstalled";

    /// Until the first launch has been reported.
    static bool IsNewInstall();
    void OnCompleteLoading();
};

} // namespace game
