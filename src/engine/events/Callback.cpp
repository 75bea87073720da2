/*
 * Shares one closure among the copies of a callback by a count kept in the closure, and decides
 * when two callbacks are equal.
 */
#include "engine/events/Callback.h"

namespace engine {

AnyCallback::AnyCallback(Closure* closure, Lifetime life, const std::type_info& ownerType) : closure(closure) {
    closure->life = std::move(life);
    closure->ownerType = &ownerType;
}

AnyCallback::AnyCallback(const AnyCallback& other) : closure(other.closure) {
    if (closure)
        ++closure->users;
}

// `other` is already a copy, so its destructor releases the old closure, and self-assignment does
// no harm.
AnyCallback& AnyCallback::operator=(AnyCallback other) noexcept {
    std::swap(closure, other.closure);
    return *this;
}

AnyCallback::~AnyCallback() {
    if (closure && --closure->users == 0)
        delete closure;
}

bool AnyCallback::operator==(const AnyCallback& other) const {
    if (closure == other.closure)
        return true;
    // With an all-zero identity, only sharing the closure makes callbacks equal.
    const bool named = closure && other.closure && closure->identity != decltype(closure->identity){};
    return named && closure->life == other.closure->life && closure->identity == other.closure->identity;
}

} // namespace engine
