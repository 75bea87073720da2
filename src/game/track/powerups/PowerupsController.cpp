/*
 * Takes each pickup through its life: parked, chosen, laid on a cell, then collected or left
 * behind, and parked again. For an ordinary spawn the order is CanSpawnPowerup,
 * GetPowerupTypeToSpawn, AttachPowerUpToCell; the Sorrik's drop and the tutorial place pickups
 * directly. The list activePowerUps ties these steps together: it holds back further spawns, and a
 * type that leaves it is handed back to the weights. Pickups are created once and moved about, so
 * a type can be on the road in one place only.
 */
#include "game/track/powerups/PowerupsController.h"

#include "engine/base/Random.h"
#include "game/core/common/BindSettings.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/track/collectibles/CoinBagManager.h"
#include "game/track/pools/PoolItem.h"
#include "game/track/road/RoadCell.h"
#include "game/track/road/SegmentManager.h"

namespace game {

REGISTER_COMPONENT(PowerupsController);

namespace {

using engine::Random;

// Limits ordinary spawns only. The Sorrik's drop does not ask, so the list can grow longer than
// this.
constexpr std::size_t MAX_IN_PLAY = 2;
/// Just past the low barricades of the tutorial tile, where a jump over them comes down.
constexpr Vec3 TUTORIAL_POWERUP_POINT{0, 0, 15};

template <class Item>
void Shuffle(std::vector<Item>& items) {
    // Each round fixes the last open place with an item drawn from those still open, itself
    // included. Range must leave out its upper bound: for three items the first index is 0, 1 or
    // 2.
    for (int left = static_cast<int>(items.size()); left > 1; --left)
        std::swap(items.at(left - 1), items.at(Random::Range(0, left)));
}

} // namespace

void PowerupsController::Bind(Binder& scene) {
    scene.RequiredValue("pickups", templates);
    scene.Value("powerupPosHeight", powerupPosHeight);
    BindSettings(scene, "powerUpProbDistribution", powerUpProbDistribution);
}

void PowerupsController::OnCreate() {
    const SpawnProbability& distances = powerUpProbDistribution.GetSpawnProbability();
    // A percentage is the highest draw of 0..99 that passes.
    const auto chance = [&](int gate) { return powerUpProbDistribution.powerUpSpawnProbability.at(gate) + 1; };
    // A setting of 30 is passed on as 31, since the 31 draws from 0 to 30 pass.
    gates = SpawnGates({{distances.firstSpawnProb, chance(0)},
                        {distances.secondSpawnProb, chance(1)},
                        {distances.thirdSpawnProb, chance(2)}});
    GameController::OnPrepareRun.Add({this, &PowerupsController::Reset});
}

void PowerupsController::CreatePowerupInstance() {
    // Each pickup starts at the parking position and stays in this list, in the order of the
    // templates.
    for (const engine::Template& pickup : templates)
        powerUps.push_back({pickup.Instantiate(PoolItem::PARKING_POSITION).Get<PowerupController>()});
}

void PowerupsController::Reset() {
    // The power-up tutorial's pickup is on the road before its run is prepared.
    if (const auto game = GameController::GetInstance(); game && game->powerUpTutorialEnabled)
        return;
    for (Stock& stock : powerUps) {
        stock.pickup->ResetPos(PoolItem::PARKING_POSITION);
        stock.placements = 0;
    }
    InitPowerUpData();
}

void PowerupsController::InitPowerUpData() {
    // The list can simply be emptied, without handing types back one by one, because the weights
    // are refilled from the settings next.
    activePowerUps.clear();
    weights.Reset(powerUpProbDistribution);
    ResetProbabilityFactors();
}

bool PowerupsController::CanSpawnPowerup() {
    // Counted before the limit is tested, so cells that pass while two power-ups are in play still
    // add to the distance. The gates are not tried in that time.
    gates.CountCell();
    return activePowerUps.size() < MAX_IN_PLAY && gates.TryNext();
}

Ref<PowerupController> PowerupsController::GetPowerupTypeToSpawn() {
    // Rearmed before the draw, so the distance starts again even when the draw finds nothing.
    ResetProbabilityFactors();
    const auto pickup = GetPowerUp(weights.Pick(Random::Range(0.0f, 100.0f)).value_or(PowerupType::NONE));
    // Entered at the choice, before the pickup is laid, so the limit already counts it. IsActive
    // also asks for InUse, so AttachPowerUpToCell still accepts a pickup that is merely chosen.
    if (pickup && !IsInPlay(*pickup))
        activePowerUps.push_back(pickup->powerupType);
    return pickup;
}

Ref<PowerupController> PowerupsController::GetPowerUp(PowerupType type) const {
    for (const Stock& stock : powerUps)
        if (stock.pickup->powerupType == type)
            return stock.pickup;
    return nullptr;
}

bool PowerupsController::IsInPlay(const PowerupController& pickup) const {
    return std::ranges::find(activePowerUps, pickup.powerupType) != activePowerUps.end();
}

void PowerupsController::AttachPowerUpToCell(RoadCell& cell, PowerupController& pickup) {
    // A pickup that is already on the road must not be pulled away from its cell.
    if (IsActive(pickup))
        return;
    PlacePowerUp(pickup, cell, cell.GetSegmentManager()->GetFreePosition());
    cell.powerupType.push_back(pickup.powerupType);
}

void PowerupsController::AttachThreeSequentialPowerupToCell(RoadCell& cell) {
    if (!cell.HasObstacles())
        return;
    const auto points = cell.GetSegmentManager()->GetThreeSequentialPositions();
    const int slots = static_cast<int>(points.size());
    // A bag comes in half of the drops, and its slot is drawn evenly, so with three slots each
    // holds it one time in six.
    const bool hasBag = Random::Range(0, 2) == 1;
    const int bagSlot = Random::Range(0, slots);
    // A copy is shuffled, so powerUps keeps its order; PlacePowerUp counts the placement in the
    // original. There must be a pickup at each index used below, or at() throws.
    std::vector<Stock> candidates = powerUps;
    Shuffle(candidates);

    for (int slot = 0; slot < slots; ++slot) {
        const bool isBag = hasBag && slot == bagSlot;
        EventConstants::DropRewardType.Broadcast(slot, isBag ? DropReward::CoinBag : DropReward::Powerup);
        // The bag is given a position with the cell's already added, while PlacePowerUp adds it
        // itself.
        if (isBag)
            SpawnCoinBag(cell, cell.position + points.at(slot));
        else
            PlacePowerUp(*candidates.at(slot).pickup, cell, points.at(slot));
    }
}

void PowerupsController::AttachTutorialPowerUp(RoadCell& cell) {
    if (const Ref<PowerupController> magnet = GetPowerUp(PowerupType::CoinMagnet); magnet && !IsActive(*magnet))
        PlacePowerUp(*magnet, cell, TUTORIAL_POWERUP_POINT);
}

void PowerupsController::MoveTutorialPowerUpAcross(float x) {
    // Once the magnet has been collected or parked this does nothing, so it cannot be brought back
    // from the parking position.
    if (const Ref<PowerupController> magnet = GetPowerUp(PowerupType::CoinMagnet); magnet && IsActive(*magnet)) {
        Vec3 position = magnet->GetObject().Position();
        position.x = x;
        magnet->SetPos(position);
    }
}

void PowerupsController::SpawnCoinBag(RoadCell& cell, const Vec3& position) {
    if (const auto bags = CoinBagManager::GetInstance(); bags->CanSpawn())
        bags->AttachToCell(cell, position);
}

void PowerupsController::PlacePowerUp(PowerupController& pickup, RoadCell& cell, const Vec3& point) {
    pickup.SetPos(cell.position + point + engine::UP * powerupPosHeight);
    pickup.Init();
    // ReleasePowerUps compares this with the cell it clears, so it has to name the latest one.
    pickup.cell = cell;
    cell.AddPowerUp(pickup);
    // A pickup from GetPowerupTypeToSpawn is listed already; one from the drop or the tutorial is
    // not. A type must be listed once at most.
    if (!IsInPlay(pickup))
        activePowerUps.push_back(pickup.powerupType);
    // The pickup must be one of those in powerUps, as the result of the search is used directly.
    ++std::ranges::find(powerUps, Ref<PowerupController>(pickup), &Stock::pickup)->placements;
}

void PowerupsController::ReleasePowerUps(RoadCell& cell) {
    // The drop may have moved a pickup to a newer cell while the old one still lists it. Such a
    // pickup stays where it is, and only those that still belong to this cell are parked.
    for (const auto& pickup : std::exchange(cell.powerups, {}))
        if (pickup->cell.Get() == &cell)
            ResetPowerUp(*pickup);
}

void PowerupsController::ResetPowerUp(PowerupController& pickup) {
    pickup.ResetPos(PoolItem::PARKING_POSITION);
    // The weight goes back only if the type was in play, so resetting a parked pickup again leaves
    // the draw unchanged.
    if (std::erase(activePowerUps, pickup.powerupType) > 0)
        weights.CalculateProbability(pickup.powerupType);
}

void PowerupsController::PowerUpCollected(PowerupController& pickup, Vec3 worldPos, float value) {
    // Parked before the events go out, so listeners find the type out of play. They get the place
    // from worldPos, since the pickup has moved by then.
    ResetPowerUp(pickup);
    EventConstants::PowerUpCollected.Broadcast(static_cast<AnalyticsPowerup>(pickup.powerupType));
    PowerupEvent.Raise(pickup.powerupType, worldPos, value);
}

void PowerupsController::OnPowerupExit(PowerupType type) {
    // While its effect ran the pickup may have been laid again, and that one stays in play.
    if (const auto pickup = GetPowerUp(type); pickup && !pickup->InUse) {
        std::erase(activePowerUps, type);
        weights.CalculateProbability(type);
    }
}

int PowerupsController::GetActiveCount() const {
    return static_cast<int>(std::ranges::count_if(powerUps, [](const Stock& stock) { return stock.pickup->InUse; }));
}

Ref<PowerupController> PowerupsController::ChooseRandomPowerUp() const {
    // With exactly two in use the gift is one of those two; otherwise it comes from the pickups
    // not in use. With one of five in use, four are candidates.
    const bool takeFromRoad = GetActiveCount() == MAX_IN_PLAY;
    std::vector<Stock> candidates = powerUps;
    std::erase_if(candidates, [&](const Stock& stock) { return stock.pickup->InUse != takeFromRoad; });
    return candidates.empty() ? nullptr : Random::Pick(candidates).pickup;
}

Ref<PowerupController> PowerupsController::GiveChosenPowerUp() {
    // An empty choice is stored too and replaces the earlier one, so GivePowerUp then grants
    // nothing.
    return chosenPowerUpForRevive = ChooseRandomPowerUp();
}

PowerupType PowerupsController::GiveChosenPowerUpType() {
    const auto gift = GiveChosenPowerUp();
    return gift ? gift->powerupType : PowerupType::NONE;
}

void PowerupsController::GivePowerUp() {
    if (chosenPowerUpForRevive)
        chosenPowerUpForRevive->MakeAvailableForRevive();
}

} // namespace game
