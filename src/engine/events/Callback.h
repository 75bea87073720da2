#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace engine {

/// A function that belongs to an owner and goes quiet when the owner is destroyed: `{this, &Hud::OnCoin}` or
/// `{this, [this](int n) { ... }}`. Two callbacks are equal when they name the same method of the same owner,
/// the same static function, or are copies of one another.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Method>
    Callback(Owner* owner, Method method) requires std::is_member_function_pointer_v<Method>
        : life(owner->GetLifetime()), ownerType(&typeid(Owner)) {
        function = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        Identify(method);
    }

    template <class Owner, std::invocable<Args...> Function>
    Callback(const Owner* owner, Function body) requires(!std::is_member_function_pointer_v<Function>)
        : function(std::move(body)), life(owner->GetLifetime()), ownerType(&typeid(Owner)) {
        Identify(++lambdaCount);
    }

    /// A static function, or a lambda that captures nothing.
    template <std::invocable<Args...> Function>
    Callback(Function body) requires(std::is_pointer_v<Function> || std::is_empty_v<Function>)
        : function(body), life(Lifetime::OfApplication()) {
        if constexpr (std::is_pointer_v<Function>)
            Identify(body);
        else
            Identify(&typeid(Function));
    }

    /// For a lambda that captures only values and handles; it lasts until the application ends.
    static Callback Unowned(std::function<void(Args...)> body) {
        Callback callback;
        callback.function = std::move(body);
        callback.life = Lifetime::OfApplication();
        callback.Identify(++lambdaCount);
        return callback;
    }

    /// Does nothing when empty or when the owner is gone. The function may replace this very callback.
    void operator()(Args... args) const {
        if (!*this)
            return;
        const auto running = function;
        Guarded(*ownerType, [&] { running(std::forward<Args>(args)...); });
    }

    explicit operator bool() const { return life.IsAlive(); }
    bool BelongsTo(const Tracked& owner) const { return life == owner.GetLifetime(); }
    bool operator==(const Callback& other) const { return life == other.life && identity == other.identity; }

private:
    template <class Key>
    void Identify(Key key) {
        static_assert(sizeof key <= sizeof identity);
        std::memcpy(identity.data(), &key, sizeof key);
    }

    static inline std::size_t lambdaCount = 0;

    std::function<void(Args...)> function;
    Lifetime life;
    const std::type_info* ownerType = &typeid(Lifetime);
    std::array<std::size_t, 2> identity{};
};

using Action = Callback<>;

} // namespace engine
