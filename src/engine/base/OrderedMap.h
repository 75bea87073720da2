#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order in which they were first added.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> list) {
        for (const auto& [key, value] : list)
            (*this)[key] = value;
    }

    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(key, Value()).second;
    }
    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        for (const value_type& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value& at(const Key& key) const {
        const Value* found = Find(key);
        return found ? *found : throw std::out_of_range("no such key");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

} // namespace engine
