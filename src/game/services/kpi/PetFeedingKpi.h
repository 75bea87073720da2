#pragma once

#include "game/services/kpi/KpiManager.h"

namespace game {

/// Reports where the Sorrik was fed.
class PetFeedingKpi : public KpiBase {
public:
    void OnPetFeed();
};

} // namespace game
