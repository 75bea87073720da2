#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/track/collectibles/SpawnGates.h"
#include "game/track/road/RoadCell.h"

namespace game {

class ICollectibleController;

/// Owns the one item of a kind of special collectible, and moves it on and off the road.
class ICollectibleManager : public Component {
public:
    /// Ask once for each new cell: the call counts the distance.
    virtual bool CanSpawn();
    /// The item floats above that place on the road.
    void AttachToCell(RoadCell& newCell, const Vec3& position);
    /// Takes the item back, if the runner has left it on this passed cell.
    void ReleaseFrom(RoadCell& passed);
    void Reset();
    /// A new road gets all the item's chances again.
    void ResetGates() { gates.Rearm(); }

    virtual void OnCollected() = 0;
    bool IsInUse() const { return static_cast<bool>(cell); }
    Ref<ICollectibleController> Item() const { return item; }

protected:
    /// Each gate opens past one of the distances, and is likelier than the one before; the fourth is certain.
    ICollectibleManager(bool RoadCell::*cellFlag, std::initializer_list<int> distances);

    /// The common part of a pickup.
    void TakeItem();

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    bool RoadCell::*cellFlag;
    SpawnGates gates;
    engine::Template itemTemplate;
    Ref<ICollectibleController> item;
    Ref<RoadCell> cell;
};

} // namespace game
