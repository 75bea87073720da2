#pragma once

#include "engine/events/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

/// An ordered list of subscribers. A raise calls those who were subscribed when it began, so the list may change
/// meanwhile. Subscribing twice means being called twice.
template <class... Args>
class Event {
public:
    using Subscriber = Callback<Args...>;

    void Add(Subscriber subscriber) {
        if (subscriber)
            Edit().push_back(std::move(subscriber));
    }
    void AddIfAbsent(Subscriber subscriber) {
        if (!Contains(subscriber))
            Add(std::move(subscriber));
    }
    /// Removes the first equal subscriber.
    void Remove(const Subscriber& subscriber) {
        if (!Contains(subscriber))
            return;
        List& list = Edit();
        list.erase(std::ranges::find(list, subscriber));
    }
    void Clear() { subscribers.reset(); }

    bool Contains(const Subscriber& subscriber) const {
        return subscriber && subscribers && std::ranges::find(*subscribers, subscriber) != subscribers->end();
    }
    bool IsEmpty() const { return !subscribers || std::ranges::none_of(*subscribers, &Subscriber::operator bool); }

    void Raise(Args... args) const {
        if (const auto snapshot = subscribers)
            for (const Subscriber& subscriber : *snapshot)
                subscriber(args...);
    }
    /// Empties the list, then calls those who were on it; whoever subscribes meanwhile stays for the next raise.
    void RaiseAndClear(Args... args) { std::exchange(*this, {}).Raise(args...); }

private:
    using List = std::vector<Subscriber>;

    List& Edit() {
        if (!subscribers)
            subscribers = std::make_shared<List>();
        else if (subscribers.use_count() > 1)
            subscribers = std::make_shared<List>(*subscribers);
        std::erase_if(*subscribers, [](const Subscriber& subscriber) { return !subscriber; });
        return *subscribers;
    }

    std::shared_ptr<List> subscribers;
};

} // namespace engine
