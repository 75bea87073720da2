/*
 * Stores the entries in a vector, in order of first insertion, beside an index that finds a key's
 * position in it. Lookups ask the index and then read the vector; each change to the set of keys
 * must update both, entries first, because the index reads keys back through KeyAt. Adding or
 * erasing an entry can invalidate pointers, references and iterators into the map.
 */
#pragma once

#include "engine/base/PositionIndex.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A map that keeps its entries in the order in which they were first added. A key is not to be changed through an
/// iterator.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> list) {
        // A repeated key keeps its first place and takes the last value: {a, 1}, {b, 2}, {a, 3}
        // gives a = 3, then b = 2.
        for (const auto& [key, value] : list)
            (*this)[key] = value;
    }

    // Adds a default value at the end when the key is absent; use Find or at to look without
    // adding.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key))
            return *found;
        entries.emplace_back(key, Value());
        index.Appended(entries.size(), KeyAt());
        return entries.back().second;
    }
    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto position = index.Find(key, entries.size(), KeyAt());
        return position ? &entries[*position].second : nullptr;
    }
    // The cast only removes the const added for sharing the lookup; the map itself is not const
    // here.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value& at(const Key& key) const {
        const Value* found = Find(key);
        return found ? *found : throw std::out_of_range("no such key");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        if (std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) == 0)
            return false;
        // Every entry behind the erased one has moved down a place, so the stored positions are
        // made anew, at a cost that grows with the map.
        index.Rebuild(entries.size(), KeyAt());
        return true;
    }
    void clear() {
        entries.clear();
        index.Clear();
    }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // Order counts: the same pairs added in a different order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    auto KeyAt() const {
        // The written return type makes this a reference; without it each lookup would copy the
        // key.
        return [this](std::size_t position) -> const Key& { return entries[position].first; };
    }

    std::vector<value_type> entries;
    PositionIndex<Key> index;
};

} // namespace engine
