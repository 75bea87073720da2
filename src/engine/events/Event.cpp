/*
 * Keeps subscribers in a shared vector that is copied when a change finds another holder. Each
 * change goes through `Edit`, which also drops subscribers whose owners are gone.
 */
#include "engine/events/Event.h"

namespace engine {

void SubscriberList::Add(AnyCallback subscriber) {
    if (subscriber)
        Edit().push_back(std::move(subscriber));
}

void SubscriberList::Remove(const AnyCallback& subscriber) {
    // A miss thus neither copies a shared list nor passes the end iterator to `erase`.
    if (!Contains(subscriber))
        return;
    Entries& list = Edit();
    list.erase(std::ranges::find(list, subscriber));
}

bool SubscriberList::Contains(const AnyCallback& subscriber) const {
    return subscriber && std::ranges::find(All(), subscriber) != All().end();
}

bool SubscriberList::IsEmpty() const {
    return std::ranges::none_of(All(), &AnyCallback::operator bool);
}

const SubscriberList::Entries& SubscriberList::All() const {
    static const Entries none;
    return entries ? *entries : none;
}

SubscriberList::Entries& SubscriberList::Edit() {
    // A running raise holds a snapshot, so the change goes into a fresh copy and the raise's list
    // stays as it was.
    if (!entries || entries.use_count() > 1)
        entries = std::make_shared<Entries>(All());
    std::erase_if(*entries, [](const AnyCallback& subscriber) { return !subscriber; });
    return *entries;
}

} // namespace engine
