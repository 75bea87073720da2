#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace engine {

/// What every `Callback` is, whatever its parameters. Nearly every file uses callbacks, so all that can be is kept
/// out of the templates.
class AnyCallback {
public:
    AnyCallback() = default;
    AnyCallback(const AnyCallback& other);
    AnyCallback(AnyCallback&& other) noexcept : closure(std::exchange(other.closure, nullptr)) {}
    AnyCallback& operator=(AnyCallback other) noexcept;
    ~AnyCallback();

    explicit operator bool() const { return closure && closure->life.IsAlive(); }
    bool BelongsTo(const Tracked& owner) const { return closure && closure->life == owner.GetLifetime(); }
    bool operator==(const AnyCallback& other) const;

protected:
    struct Closure {
        virtual ~Closure() = default;

        Lifetime life;
        const std::type_info* ownerType = nullptr;
        /// The method or static function; all zero for a lambda, which equals only its own copies.
        std::array<std::size_t, 2> identity{};
        int users = 1;
    };

    AnyCallback(Closure* closure, Lifetime life, const std::type_info& ownerType);

    template <class Key>
    void Identify(Key key) {
        static_assert(sizeof key <= sizeof closure->identity);
        std::memcpy(closure->identity.data(), &key, sizeof key);
    }

    Closure* closure = nullptr;
};

/// A function that belongs to an owner and goes quiet when the owner is destroyed: `{this, &Hud::OnCoin}` or
/// `{this, [this](int n) { ... }}`. Two callbacks are equal when they name the same method of the same owner,
/// the same static function, or are copies of one another.
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Method>
    Callback(Owner* owner, Method method) requires std::is_member_function_pointer_v<Method>
        : Callback(owner->GetLifetime(), typeid(Owner),
                   [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {
        Identify(method);
    }

    template <class Owner, std::invocable<Args...> Function>
    Callback(const Owner* owner, Function body) requires(!std::is_member_function_pointer_v<Function>)
        : Callback(owner->GetLifetime(), typeid(Owner), std::move(body)) {}

    /// A static function, or a lambda that captures nothing.
    template <std::invocable<Args...> Function>
    Callback(Function body) requires(std::is_pointer_v<Function> || std::is_empty_v<Function>)
        : Callback(Lifetime::OfApplication(), typeid(AnyCallback), body) {
        if constexpr (std::is_pointer_v<Function>)
            Identify(body);
        else
            Identify(&typeid(Function));
    }

    /// For a lambda that captures only values and handles; it lasts until the application ends.
    template <class Function>
    static Callback Unowned(Function body) {
        return Callback(Lifetime::OfApplication(), typeid(AnyCallback), std::move(body));
    }

    /// Does nothing when empty or when the owner is gone. The function may replace this very callback.
    void operator()(Args... args) const {
        if (!*this)
            return;
        const Callback running = *this;
        Guarded(*closure->ownerType,
                [&] { static_cast<Callable*>(running.closure)->Call(std::forward<Args>(args)...); });
    }

private:
    template <class...>
    friend class Event;

    struct Callable : Closure {
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    struct Holder final : Callable {
        explicit Holder(Function body) : body(std::move(body)) {}
        void Call(Args... args) override { body(std::forward<Args>(args)...); }

        Function body;
    };

    template <class Function>
    Callback(Lifetime life, const std::type_info& ownerType, Function body)
        : AnyCallback(new Holder<Function>(std::move(body)), std::move(life), ownerType) {}

    /// `erased` must have been a callback of this type.
    static Callback Restore(const AnyCallback& erased) {
        Callback callback;
        callback.AnyCallback::operator=(erased);
        return callback;
    }
};

using Action = Callback<>;

} // namespace engine
