// What a player does with fingers and keys.

#include "drive/Command.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "engine/ui/Inspect.h"

namespace drive {

namespace {

constexpr int DRAG_STEPS = 20;

// X is read in a statement of its own, because C++ leaves the order in which arguments are
// evaluated open and the two words must be taken in turn.
engine::Vec2 ReadPoint(Call& call) {
    const double x = call.Number("x");
    return engine::Vec2(x, call.Number("y"));
}

void Tap(Call& call) {
    call.driver.GetWorld();
    const std::string target = call.Word("an id, or x and y");
    // A number counts as x only if more follows: "270 480" is a point, while a lone "5" is looked
    // up as an id.
    if (const auto x = engine::ParseFloat(target); x && call.HasMore())
        return call.driver.Tap({*x, call.Number("y")});

    const auto point = engine::ui::inspect::TapPoint(target);
    // Find is asked only here, to tell an id that is absent from one that something else covers.
    if (!point)
        throw Failure("\"{}\" is {}", target, engine::ui::inspect::Find(target).empty() ? "not on show" : "covered");
    call.driver.Tap(*point);
}

void Drag(Call& call) {
    const engine::Vec2 from = ReadPoint(call);
    call.driver.Drag(from, ReadPoint(call), DRAG_STEPS);
}

void Swipe(Call& call) {
    // The words must stand in the order of Direction, since their index is cast: "left" is 2,
    // which is Direction::Left.
    call.driver.Swipe(static_cast<Direction>(call.Choice({"up", "down", "left", "right"})));
}

void PressKey(Call& call) {
    const std::string word = call.Word("a key");
    // Upper and lower case in the script do not matter: "ESCAPE" and "escape" both become "Escape"
    // before the lookup.
    const auto key =
        engine::EnumFromName<engine::Key>(engine::ToUpper(word.substr(0, 1)) + engine::ToLower(word.substr(1)));
    if (!key)
        throw Failure("there is no key \"{}\"", word);
    call.driver.Press(*key);
}

void Type(Call& call) {
    engine::Input::FeedText(call.Rest());
    call.driver.Step();
}

const bool registered = RegisterCommands({
    {"tap", Tap},
    {"drag", Drag},
    {"swipe", Swipe},
    {"doubletap", [](Call& call) { call.driver.DoubleTap(); }},
    {"back", [](Call& call) { call.driver.Press(engine::Key::Escape); }},
    {"key", PressKey},
    {"type", Type},
});

} // namespace

} // namespace drive
