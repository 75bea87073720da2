/*
 * Keeps a single item and moves it between cells instead of creating new ones. CanSpawn decides,
 * AttachToCell places the item, and either TakeItem or ReleaseFrom parks it again.
 */
#include "game/track/collectibles/ICollectibleManager.h"

#include "engine/scene/Binder.h"
#include "game/track/collectibles/ICollectibleController.h"
#include "game/track/collectibles/PickupEffects.h"
#include "game/track/pools/PoolItem.h"

namespace game {

namespace {

constexpr std::array GATE_CHANCES{20, 40, 60, 100};
constexpr Vec3 FLOAT_HEIGHT{0, 2.75f, 0};

SpawnGates GatesPast(std::initializer_list<int> distances) {
    std::vector<SpawnGates::Gate> gates;
    // The size is read before the push, so it is the new gate's index: distances 100 and 401 give
    // gates at 101 with chance 20 and at 402 with chance 40. A fifth distance would throw.
    for (const int distance : distances)
        gates.push_back({distance + 1, GATE_CHANCES.at(gates.size())});
    return SpawnGates(std::move(gates));
}

} // namespace

ICollectibleManager::ICollectibleManager(bool RoadCell::*cellFlag, std::initializer_list<int> distances)
    : cellFlag(cellFlag), gates(GatesPast(distances)) {}

void ICollectibleManager::Bind(Binder& scene) {
    scene.RequiredValue("item", itemTemplate);
}

void ICollectibleManager::OnCreate() {
    item = itemTemplate.Instantiate(&GetObject()).Get<ICollectibleController>();
    Reset();
}

bool ICollectibleManager::CanSpawn() {
    if (IsInUse())
        return false;
    // Cells are counted only while the item is free.
    gates.CountCell();
    return gates.TryNext();
}

void ICollectibleManager::AttachToCell(RoadCell& newCell, const Vec3& position) {
    cell = newCell;
    newCell.*cellFlag = true;
    item->GetObject().SetPosition(position + FLOAT_HEIGHT);
    item->Init(*this);
}

void ICollectibleManager::ReleaseFrom(RoadCell& passed) {
    passed.*cellFlag = false;
    // The item may have been taken and placed on a newer cell, and releasing the old one must not
    // park it there.
    if (cell.Get() == &passed)
        Reset();
}

void ICollectibleManager::Reset() {
    cell = nullptr;
    item->GetObject().SetPosition(PoolItem::PARKING_POSITION);
}

void ICollectibleManager::TakeItem() {
    PickupEffects::Play(&PickupEffects::specialCollectableEffect);
    Reset();
}

} // namespace game
