#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Where each key of a list that keeps its own order lies, so that an ordered map or a JSON object finds a name in
/// constant time on average rather than by looking from the start. It holds positions, never keys, so it stays true
/// when the list is copied or moved; `keyAt(position)` reads a key from the list, and the list gives its size. A short
/// list is searched from the start, which is quicker than hashing and costs no memory. When a key is in the list twice,
/// the first is found.
template <class Key, class Hash = std::hash<Key>>
class PositionIndex {
public:
    /// Among the first `size` entries of the list.
    template <class KeyAt>
    std::optional<std::size_t> Find(const Key& key, std::size_t size, const KeyAt& keyAt) const {
        if (slots.empty()) {
            for (std::size_t position = 0; position < size; ++position)
                if (keyAt(position) == key)
                    return position;
            return std::nullopt;
        }
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (slots.size() - 1)) {
            if (slots[slot] == EMPTY)
                return std::nullopt;
            if (const std::size_t position = slots[slot] - 1; keyAt(position) == key)
                return position;
        }
    }

    /// Takes in the entry that the list has just added at its end, making it `size` long.
    template <class KeyAt>
    void Appended(std::size_t size, const KeyAt& keyAt) {
        if (size <= SMALL)
            return;
        if (slots.size() < 2 * size)
            Rebuild(size, keyAt);
        else
            Insert(size - 1, keyAt);
    }

    /// After entries were taken out of the list, or it was changed in any other way.
    template <class KeyAt>
    void Rebuild(std::size_t size, const KeyAt& keyAt) {
        slots.clear();
        if (size <= SMALL)
            return;
        slots.assign(std::bit_ceil(4 * size), EMPTY);
        for (std::size_t position = 0; position < size; ++position)
            Insert(position, keyAt);
    }

    void Clear() { slots.clear(); }

private:
    /// Up to this many entries, a search from the start is as quick.
    static constexpr std::size_t SMALL = 8;
    static constexpr std::uint32_t EMPTY = 0;

    // Spreads keys that hash to a run of numbers, as small integers and enumerators do, across the table.
    std::size_t SlotOf(const Key& key) const {
        const int shift = 64 - std::countr_zero(slots.size());
        return static_cast<std::size_t>((static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ULL) >> shift);
    }
    template <class KeyAt>
    void Insert(std::size_t position, const KeyAt& keyAt) {
        const auto& key = keyAt(position);
        std::size_t slot = SlotOf(key);
        for (; slots[slot] != EMPTY; slot = (slot + 1) & (slots.size() - 1))
            if (keyAt(slots[slot] - 1) == key)
                return;
        slots[slot] = static_cast<std::uint32_t>(position + 1);
    }

    /// Positions plus one, so that 0 is an empty slot; at most half of them are taken. Empty for a short list.
    std::vector<std::uint32_t> slots;
};

} // namespace engine
