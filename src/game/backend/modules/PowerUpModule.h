/*
 * Offers power-up and pet food requests that are answered through static pairs of events. The
 * events belong to the class and not to a call, so callers who ask at the same time share them.
 */
#pragma once

#include "game/backend/models/PowerUpModels.h"
#include "game/backend/rest/BaseHandler.h"

namespace game {

class PowerUpModule : BaseHandler {
public:
    static inline OneShot<PowerUpResponse> onPowerupSuccess, onPowerupFailure;
    static inline OneShot<MasterPowerupResponse> onUpgradePowerupSuccess, onUpgradePowerupFailure;
    static inline OneShot<VipPetFoodGetDetailResponse> onGetVIPPetFoodDetailsSuccess, onGetVIPPetFoodDetailsFailure;
    static inline OneShot<VipPetFoodClaimResponse> onClaimPetFoodSuccess, onClaimpetFoodFailure;

    static void PowerUps();
    /// Levels by power-up id, as in `{"3":2}`.
    static void UpgradePowerups(const std::string& json);
    static void GetVIPPetFoodDetails();
    static void ClaimPetFood();
};

} // namespace game
