#pragma once

#include "engine/base/OrderedMap.h"
#include "game/services/analytics/TriggerPoints.h"
#include "game/services/kpi/KpiManager.h"

namespace game {

/// Counts the power-ups that a run offered and those that the player took.
class PowerUpKpi : public KpiBase {
public:
    // Both start the count afresh.
    void SendEvent();
    std::string GetPowerupsDataString();

private:
    struct Tally {
        engine::OrderedMap<AnalyticsPowerup, int> collectedPowerup, appearedPowerup;
        int carpetActivatedCount = 0;
        bool isPowerUpActive = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnCollected(AnalyticsPowerup kind);
    void OnAppeared(AnalyticsPowerup kind) { ++tally.appearedPowerup[kind]; }
    void OnCarpet(bool started) { tally.carpetActivatedCount += started; }
    void OnPowerUp(bool active) { tally.isPowerUpActive = active; }

    Tally tally;
};

} // namespace game
