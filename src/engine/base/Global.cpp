/*
 * Keeps the list of reset callbacks and the object whose lifetime stands for the application's.
 * Both live in function statics, so a Global in another source file can register during static
 * initialisation, whatever the order.
 */
#include "engine/base/Global.h"

#include "engine/base/Ref.h"

#include <optional>
#include <vector>

namespace engine {

namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::optional<Tracked>& Application() {
    static std::optional<Tracked> application(std::in_place);
    return application;
}

} // namespace

Lifetime Lifetime::OfApplication() {
    return Application()->GetLifetime();
}

void AddGlobalReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetGlobals() {
    // Replacing the object ends the old lifetime before any value is reset.
    Application().emplace();
    // Runs over a copy, since a reset that registers another one would invalidate the iteration.
    for (const auto& reset : std::vector(Resets()))
        reset();
}

} // namespace engine
