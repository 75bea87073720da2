// A player who does anything at all.

#include "drive/Command.h"
#include "drive/State.h"
#include "engine/net/Http.h"
#include "engine/ui/Inspect.h"
#include "game/backend/profile/UserDetail.h"

namespace drive {

namespace {

namespace inspect = engine::ui::inspect;

// Gives 0 to sides - 1. The number of sides must be above zero, as it is the divisor.
int Roll(Driver& driver, int sides) {
    return static_cast<int>(driver.Dice()() % sides);
}

engine::Vec2 AnyPoint(Driver& driver) {
    const glm::ivec2 size = engine::Screen::Size();
    // Rolled in its own statement, so that x takes the first number and y the second, and a given
    // state of the dice leads to one point.
    const int x = Roll(driver, size.x);
    return engine::Vec2(x, Roll(driver, size.y));
}

void TapWidget(Driver& driver, std::string_view id) {
    // A widget that cannot be reached turns the tap into one at the lower left corner.
    driver.Tap(inspect::TapPoint(id).value_or(engine::Vec2(0)));
}

void TapAnyWidget(Driver& driver) {
    // The check for an empty list also keeps Roll from dividing by zero.
    if (const std::vector<std::string> ids = inspect::Tappable(); !ids.empty())
        TapWidget(driver, ids[Roll(driver, static_cast<int>(ids.size()))]);
}

void DragAnywhere(Driver& driver) {
    const engine::Vec2 from = AnyPoint(driver), to = AnyPoint(driver);
    driver.Drag(from, to, 1 + Roll(driver, 10));
}

void LeaveAndComeBack(Driver& driver) {
    driver.Execute("focus off");
    driver.Step(Roll(driver, 30));
    driver.Execute("focus on");
}

// The weight is a share of the sum of all weights. The action is a plain function pointer, so a
// lambda in the table cannot capture anything.
struct Antic {
    int weight;
    void (*perform)(Driver& driver);
};

// The weights add up to 100 and so read as percentages, but PerformAnyAntic sums them itself and
// they may be changed freely. The network roll leaves the game online two times out of three.
constexpr Antic ANTICS[] = {
    {40, TapAnyWidget},
    {8, [](Driver& driver) { driver.Tap(AnyPoint(driver)); }},
    {12, [](Driver& driver) { driver.Swipe(static_cast<Direction>(Roll(driver, 4))); }},
    {4, DragAnywhere},
    {2, [](Driver& driver) { driver.DoubleTap(); }},
    {10, [](Driver& driver) { driver.Press(engine::Key::Escape); }},
    {2, LeaveAndComeBack},
    {2, [](Driver& driver) { engine::Http::SetOnline(Roll(driver, 3) != 0); }},
    {20, [](Driver& driver) { driver.Step(Roll(driver, 120)); }},
};

void PerformAnyAntic(Driver& driver) {
    int total = 0;
    for (const Antic& antic : ANTICS)
        total += antic.weight;
    // The draw is below the total, so the loop ends in one of the antics. A draw of 45 becomes 5
    // after the first weight of 40 and -3 after the next of 8, which picks the tap at any point.
    int draw = Roll(driver, total);
    for (const Antic& antic : ANTICS)
        if ((draw -= antic.weight) < 0)
            return antic.perform(driver);
}

/// Checked after every action, since a balance that dips below zero may be clamped again before the end.
void ExpectNoDebt() {
    const auto owner = game::UserDetail::GetInstance();
    if (!owner)
        return;
    const game::UserData& profile = owner->userData;
    // The three lamp counts share one entry through their minimum: 3, -1 and 5 are reported as -1.
    const std::pair<const char*, int> balances[] = {
        {"coins", profile.coinCount},
        {"feathers", profile.FeatherCount},
        {"carpets", profile.carpetCount},
        {"head starts", profile.headStartCount},
        {"lamps", std::min({profile.bronzeLampCount, profile.silverLampCount, profile.goldLampCount})},
    };
    for (const auto& [name, count] : balances)
        if (count < 0)
            throw Failure("the player has {} {}", count, name);
}

/// The same alert asks whether to leave a paused run, which the monkey may well do.
bool IsAskedToQuit() {
    return IsShowing("AlertpopupScreen") && !IsShowing("PauseScreen");
}

void Monkey(Call& call) {
    const bool wasOnline = engine::Http::IsOnline();
    // A fraction adds one more action: 2.5 runs three times. Answering the quit question uses up
    // an action too.
    for (double left = call.Number("a number of actions"); left > 0; --left) {
        // Throws if the action before has ended the game, so that the command reports it instead
        // of playing on without a world.
        call.driver.GetWorld();
        if (!IsAskedToQuit())
            PerformAnyAntic(call.driver);
        else if (inspect::TapPoint("noButton"))
            TapWidget(call.driver, "noButton");
        else
            call.driver.Press(engine::Key::Escape);
        ExpectNoDebt();
    }
    // An antic may have switched the network, so the setting found at the start is put back.
    engine::Http::SetOnline(wasOnline);
}

const bool registered = RegisterCommands({{"monkey", Monkey}});

} // namespace

} // namespace drive
