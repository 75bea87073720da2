// What a phone does to a game.

#include "drive/Command.h"
#include "engine/net/Http.h"

namespace drive {

namespace {

void Focus(Call& call) {
    const bool focused = call.OnOrOff();
    call.driver.GetWorld().SetFocused(focused);
    call.driver.GetWorld().SetPaused(!focused);
    call.driver.Step();
}

void Clock(Call& call) {
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(call.Number("+seconds")));
}

const bool registered = RegisterCommands({
    {"wait", [](Call& call) { call.driver.Wait(call.Seconds()); }},
    {"focus", Focus},
    {"net", [](Call& call) { engine::Http::SetOnline(call.OnOrOff()); }},
    {"clock", Clock},
    {"relaunch", [](Call& call) { call.driver.Relaunch(); }},
});

} // namespace

} // namespace drive
