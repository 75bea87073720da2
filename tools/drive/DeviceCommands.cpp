// What a phone does to a game.

#include "drive/Command.h"
#include "platform/local/Switchboard.h"

namespace drive {

namespace {

using platform::local::Switchboard;

// Losing focus also pauses the game, and gaining it resumes. The step afterwards lets the world
// run once in its new state.
void Focus(Call& call) {
    const bool focused = call.OnOrOff();
    call.driver.GetWorld().SetFocused(focused);
    call.driver.GetWorld().SetPaused(!focused);
    call.driver.Step();
}

// Moves the wall clock alone; no step is run.
void Clock(Call& call) {
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(call.Number("+seconds")));
}

void Service(Call& call) {
    const std::string name = call.Word("a service");
    // The index becomes the enum value, so these words must stand in the order of `Behaviour`.
    if (!Switchboard::Set(name, static_cast<platform::local::Behaviour>(call.Choice({"ok", "cancel", "fail", "slow"}))))
        throw Failure("there is no service called {}", name);
}

// Words left over after these commands are refused by `Driver::Execute` only once the command has
// run.
const bool registered = RegisterCommands({
    {"wait", [](Call& call) { call.driver.Wait(call.Seconds()); }},
    {"focus", Focus},
    {"net", [](Call& call) { Switchboard::SetOnline(call.OnOrOff()); }},
    {"service", Service},
    {"clock", Clock},
    {"relaunch", [](Call& call) { call.driver.Relaunch(); }},
});

} // namespace

} // namespace drive
