#pragma once

#include "engine/events/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

/// The list behind every `Event`. Copies share their entries until one of them changes.
class SubscriberList {
public:
    using Entries = std::vector<AnyCallback>;

    void Add(AnyCallback subscriber);
    void Remove(const AnyCallback& subscriber);
    bool Contains(const AnyCallback& subscriber) const;
    bool IsEmpty() const;
    const Entries& All() const;

private:
    Entries& Edit();

    std::shared_ptr<Entries> entries;
};

/// An ordered list of subscribers. A raise calls those who were subscribed when it began, so the list may change
/// meanwhile. Subscribing twice means being called twice.
template <class... Args>
class Event {
public:
    using Subscriber = Callback<Args...>;

    void Add(Subscriber subscriber) { subscribers.Add(std::move(subscriber)); }
    void AddIfAbsent(Subscriber subscriber) {
        if (!Contains(subscriber))
            Add(std::move(subscriber));
    }
    /// Removes the first equal subscriber.
    void Remove(const Subscriber& subscriber) { subscribers.Remove(subscriber); }
    void Clear() { subscribers = {}; }

    bool Contains(const Subscriber& subscriber) const { return subscribers.Contains(subscriber); }
    bool IsEmpty() const { return subscribers.IsEmpty(); }

    void Raise(Args... args) const {
        const SubscriberList snapshot = subscribers;
        for (const AnyCallback& subscriber : snapshot.All())
            Subscriber::Restore(subscriber)(args...);
    }
    /// Empties the list, then calls those who were on it; whoever subscribes meanwhile stays for the next raise.
    void RaiseAndClear(Args... args) { std::exchange(*this, {}).Raise(args...); }

private:
    SubscriberList subscribers;
};

} // namespace engine
