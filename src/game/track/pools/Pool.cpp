/*
 * Lends out template instances and takes them back, recounting the free items after a single fetch
 * or release. The base class marks, counts and searches but makes no items itself. The derived
 * pool fills the list, switches instances on and off around the base calls, and appends an item
 * when none is free.
 */
#include "game/track/pools/Pool.h"

#include "game/core/common/Log.h"

namespace game {

namespace {

bool IsFree(const std::unique_ptr<IPoolItem>& item) {
    return !item->inUse();
}

void SetActive(const IPoolItem& item, bool active) {
    if (const auto instance = item.templateInstance())
        instance->SetActive(active);
}

} // namespace

void Pool::Initialise(int maxItems, const engine::Template& source) {
    maxCount = freeCount = maxItems;
    itemList.clear();
    itemTemplate = source;
}

void Pool::Destroy() {
    for (const auto& item : itemList)
        item->destroy();
    itemList.clear();
}

IPoolItem* Pool::Fetch(bool shouldFetchLastObject) {
    if (itemList.empty())
        return nullptr;
    // The last item is taken without asking whether it is free, which suits a caller that has just
    // appended it.
    const auto item = shouldFetchLastObject ? itemList.end() - 1 : std::ranges::find_if(itemList, IsFree);
    if (item == itemList.end())
        return nullptr;
    (*item)->SetInUse(true);
    CountFreeItems();
    return item->get();
}

void Pool::Release(IPoolItem* item) {
    if (!item) {
        Log::PrintWarning("Item to be released is null");
        return;
    }
    item->reset();
    CountFreeItems();
}

void Pool::ReleaseAll() {
    for (const auto& item : itemList)
        item->reset();
    freeCount = maxCount;
}

IPoolItem* Pool::Find(const Ref<Object>& instance) const {
    const auto item = std::ranges::find(itemList, instance, &IPoolItem::templateInstance);
    return item != itemList.end() ? item->get() : nullptr;
}

void Pool::CountFreeItems() {
    freeCount = static_cast<int>(std::ranges::count_if(itemList, IsFree));
}

void StaticModel_Pool::Initialise(int maxItems, const engine::Template& source) {
    Pool::Initialise(maxItems, source);
    for (int i = 0; i < maxItems; ++i)
        SetActive(AddItem(), false);
    // Parks the new instances, which were made at the origin.
    ReleaseAll();
}

IPoolItem* StaticModel_Pool::Fetch(bool /*shouldFetchLastObject*/) {
    IPoolItem* item = Pool::Fetch(false);
    if (!item) {
        AddItem();
        // The new item is at the end of the list, so the last one is the right one. With 2 items
        // both lent out, a third is made here and itemsMax stays 2.
        item = Pool::Fetch(true);
    }
    SetActive(*item, true);
    return item;
}

void StaticModel_Pool::Release(IPoolItem* item) {
    if (item)
        SetActive(*item, false);
    // A null item still goes to the base, which logs it and returns.
    Pool::Release(item);
}

void StaticModel_Pool::ReleaseAll() {
    for (const auto& item : itemList)
        SetActive(*item, false);
    Pool::ReleaseAll();
}

IPoolItem& StaticModel_Pool::AddItem() {
    auto item = std::make_unique<StaticModel_PoolItem>();
    item->initialise(GetTemplate());
    return *itemList.emplace_back(std::move(item));
}

} // namespace game
