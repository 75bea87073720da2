#pragma once

#include "engine/events/Callback.h"

#include <algorithm>
#include <vector>

namespace game {

/// Callbacks in the order they were added. Unlike an `Event`, a pass sees the changes made during it: what is added is
/// reached, what is removed is not, and a callback that removes itself ends the pass.
template <class... Args>
class CallbackList {
public:
    using Entry = engine::Callback<Args...>;

    void Add(Entry entry) { entries.push_back(std::move(entry)); }

    /// Removes the first equal entry.
    void Remove(const Entry& entry) {
        if (const auto found = std::ranges::find(entries, entry); found != entries.end())
            Erase(found - entries.begin());
    }

    void Clear() {
        entries.clear();
        for (Pass* pass : passes)
            pass->ended = true;
    }

    int Count() const { return static_cast<int>(entries.size()); }

    void Run(Args... args) {
        Pass pass;
        passes.push_back(&pass);
        while (!pass.ended && pass.index < entries.size()) {
            if (const Entry& entry = entries[pass.index]) {
                entry(args...);
                ++pass.index;
            } else {
                Erase(pass.index);
                pass.ended = false;
            }
        }
        passes.pop_back();
    }

private:
    struct Pass {
        std::size_t index = 0;
        bool ended = false;
    };

    void Erase(std::size_t index) {
        entries.erase(entries.begin() + index);
        for (Pass* pass : passes) {
            if (index == pass->index)
                pass->ended = true;
            else if (index < pass->index)
                --pass->index;
        }
    }

    std::vector<Entry> entries;
    /// A callback may start another pass over the same list.
    std::vector<Pass*> passes;
};

} // namespace game
