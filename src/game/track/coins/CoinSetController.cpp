/*
 * Passes orders from the track code on to the coins below its object: which cell they belong to,
 * and that they show. While enabled it also repeats the template setup when a double coin boost
 * starts or ends.
 */
#include "game/track/coins/CoinSetController.h"

#include "engine/scene/Binder.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/coins/CoinController.h"
#include "game/track/coins/CoinsController.h"

namespace game {

REGISTER_COMPONENT(CoinSetController);

void CoinSetController::Bind(Binder& scene) {
    scene.Field("oneValueCoin", oneValueCoin);
    coins = GetObject().GetAllInChildren<CoinController>(true);
}

void CoinSetController::OnEnable() {
    // Needed besides the handlers, because a boost may have started or ended while the set was
    // disabled and not listening.
    Setup2xCoins();
    PlayerController::on2xCoinBoostStart.Add({this, &CoinSetController::Setup2xCoins});
    PlayerController::on2xCoinBoostEnd.Add({this, &CoinSetController::Setup2xCoins});
}

// Must mirror OnEnable, or a set switched on again would be registered twice.
void CoinSetController::OnDisable() {
    PlayerController::on2xCoinBoostStart.Remove({this, &CoinSetController::Setup2xCoins});
    PlayerController::on2xCoinBoostEnd.Remove({this, &CoinSetController::Setup2xCoins});
}

void CoinSetController::Setup2xCoins() {
    CoinsController::SetupCoinTemplate(*this);
}

void CoinSetController::init(RoadCell& cell) {
    for (const auto& coin : coins)
        coin->Init(cell);
}

void CoinSetController::EnableAllCoins() {
    for (const auto& coin : coins)
        coin->EnableMesh(true);
}

} // namespace game
