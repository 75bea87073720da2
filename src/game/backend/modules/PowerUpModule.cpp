/*
 * Sends the power-up and VIP pet food requests. Each method adds its own fields and method name to
 * the identified user's parameters and passes Get the success and failure events that will carry
 * the answer.
 */
#include "game/backend/modules/PowerUpModule.h"

namespace game {

void PowerUpModule::PowerUps() {
    Get(Parameters::Identified().Method("user.powerups"), onPowerupSuccess, onPowerupFailure);
}

void PowerUpModule::UpgradePowerups(const std::string& json) {
    Get(Parameters::Identified().Add("power_up_data", json).Add("update_value", 1).Method("powerup.update"),
        onUpgradePowerupSuccess, onUpgradePowerupFailure);
}

void PowerUpModule::GetVIPPetFoodDetails() {
    Get(Parameters::Identified().Method("vipPetFood.getDetails"), onGetVIPPetFoodDetailsSuccess,
        onGetVIPPetFoodDetailsFailure);
}

void PowerUpModule::ClaimPetFood() {
    Get(Parameters::Identified().Method("vipPetFood.claim"), onClaimPetFoodSuccess, onClaimpetFoodFailure);
}

} // namespace game
