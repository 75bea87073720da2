#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"

namespace game {

/// One ready-made instance of a pool's template.
class IPoolItem {
public:
    virtual ~IPoolItem() = default;

    /// Empty when the pool has no template.
    virtual Ref<Object> templateInstance() const = 0;
    virtual bool inUse() const = 0;
    virtual void SetInUse(bool used) = 0;
    virtual void initialise(const engine::Template& source) = 0;
    virtual void destroy() = 0;
    /// Frees the item and parks its instance.
    virtual void reset() = 0;
};

class PoolItem : public IPoolItem {
public:
    static constexpr Vec3 PARKING_POSITION{0, 1000, 0};

    /// Switches every renderer of the object and of all below it.
    static void SetRenderers(Object& object, bool state);

    Ref<Object> templateInstance() const override { return instance; }
    bool inUse() const override { return isInUse; }
    void SetInUse(bool used) override;
    void initialise(const engine::Template& source) override;
    void destroy() override;
    void reset() override;

protected:
    PoolItem() = default;

private:
    Ref<Object> instance;
    bool isInUse = false;
};

class StaticModel_PoolItem final : public PoolItem {};

} // namespace game
