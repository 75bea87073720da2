#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

/// A shared flag that tells whether something still exists. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : state(other.state) {
        if (state)
            ++state->users;
    }
    Lifetime(Lifetime&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifetime() {
        if (state && --state->users == 0)
            delete state;
    }

    /// Ends when the application shuts down.
    static Lifetime OfApplication();

    bool IsAlive() const { return state && state->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    struct State {
        int users = 1;
        bool alive = true;
    };
    State* state = nullptr;
};

/// Base of whatever a `Ref` points to or a `Callback` belongs to.
class Tracked {
public:
    Tracked() { life.state = new Lifetime::State; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLifetime(); }

    const Lifetime& GetLifetime() const { return life; }

protected:
    void EndLifetime() { life.state->alive = false; }

private:
    Lifetime life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: empty once its target is destroyed, and following an empty one throws.
/// `T` may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->GetLifetime() : Lifetime()) {}
    template <class U>
    Ref(U& target) requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : target(other.Get()), life(other.life) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    T& operator*() const {
        if (!Get())
            ThrowEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Lifetime life;
};

} // namespace engine
