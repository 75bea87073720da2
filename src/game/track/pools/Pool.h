#pragma once

#include "game/track/pools/PoolItem.h"

#include <memory>
#include <vector>

namespace game {

/// Instances of one template that are lent out and taken back. The pool owns its items: a pointer to one is good
/// until `Destroy` or the next `Initialise`.
class IPool {
public:
    using Items = std::vector<std::unique_ptr<IPoolItem>>;

    virtual ~IPool() = default;

    virtual const engine::Template& GetTemplate() const = 0;
    virtual const Items& items() const = 0;
    /// The count that it was initialised with, however much it has grown.
    virtual int itemsMax() const = 0;
    virtual int itemsFree() const = 0;
    virtual int itemsUsed() const = 0;

    virtual void Initialise(int maxItems, const engine::Template& source) = 0;
    virtual void Destroy() = 0;
    /// The first free item, or the last item whether it is free or not.
    virtual IPoolItem* Fetch(bool shouldFetchLastObject = false) = 0;
    virtual void Release(int index) = 0;
    virtual void Release(IPoolItem* item) = 0;
    virtual void ReleaseAll() = 0;
};

class Pool : public IPool {
public:
    const engine::Template& GetTemplate() const override { return itemTemplate; }
    const Items& items() const override { return itemList; }
    int itemsMax() const override { return maxCount; }
    int itemsFree() const override { return freeCount; }
    int itemsUsed() const override { return maxCount - freeCount; }

    void Initialise(int maxItems, const engine::Template& source) override;
    void Destroy() override;
    IPoolItem* Fetch(bool shouldFetchLastObject = false) override;
    void Release(int index) override { Release(itemList.at(index).get()); }
    void Release(IPoolItem* item) override;
    void ReleaseAll() override;

    /// The item whose instance this is, or null.
    IPoolItem* Find(const Ref<Object>& instance) const;

protected:
    Pool() = default;
    Pool(Pool&&) = default;

    Items itemList;

private:
    void CountFreeItems();

    engine::Template itemTemplate;
    int maxCount = 0;
    int freeCount = 0;
};

/// A pool whose free items are inactive, and which grows by one when it runs dry: `Fetch` never gives null.
class StaticModel_Pool final : public Pool {
public:
    using Pool::Release;

    void Initialise(int maxItems, const engine::Template& source) override;
    IPoolItem* Fetch(bool shouldFetchLastObject = false) override;
    void Release(IPoolItem* item) override;
    void ReleaseAll() override;

private:
    IPoolItem& AddItem();
};

} // namespace game
