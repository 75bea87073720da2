/*
 * Runs the game without a player, one fixed step at a time, on a virtual clock and a screen of set
 * size. `Execute` turns a script line into a command and its outcome into JSON; commands feed
 * touches and keys to the input and then step the world so that it can react. All stepping ends in
 * `StepOnce`, which moves the clock, times the step, draws if asked and carries out a quit.
 */
#include "drive/Driver.h"

#include "drive/Command.h"
#include "platform/local/Switchboard.h"

namespace drive {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

/// As a share of the screen's width.
constexpr float SWIPE_LENGTH = 0.2f;

template <class Work>
float MillisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Vec2 ScreenMiddle() {
    return engine::Screen::Size() * 0.5f;
}

} // namespace

// The clock and the screen are set before the application is made, so that the game finds them in
// place as it starts.
Driver::Driver(Settings startSettings) : settings(std::move(startSettings)), dice(settings.game.seed) {
    engine::WallClock::SetVirtual(settings.now);
    engine::Screen::SetSize(settings.screenSize);
    engine::Screen::SetDpi(settings.screenDpi);
    application.emplace(settings.game);
}

// The game quits first, while the services and the virtual clock that it ran with are still there.
Driver::~Driver() {
    Quit();
    platform::local::Switchboard::Reset();
    engine::WallClock::UseSystemClock();
}

engine::Json Driver::Execute(std::string_view line) {
    engine::Json reply = engine::Json::Object({{"ok", true}});
    try {
        Call call(*this, line, reply);
        FindCommand(call.Word("a command"))(call);
        // Comes after the command, so a stray word makes the reply an error although the command
        // has taken effect.
        call.ExpectEnd();
        return reply;
    } catch (const std::exception& error) {
        // A new object, so nothing that the command had added to `reply` before it failed is
        // reported.
        return engine::Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

engine::World& Driver::GetWorld() {
    if (!application)
        throw Failure("the game has quit");
    return application->GetWorld();
}

void Driver::Relaunch() {
    Quit();
    // Another seed for each launch, still determined by the first one. The virtual clock is not
    // set back.
    ++settings.game.seed;
    application.emplace(settings.game);
}

void Driver::StepOnce() {
    engine::World& world = GetWorld();
    // Waits for pending I/O outside the timed part, so that the wait is not counted in `stepMs`.
    while (world.IsWaitingForIo()) {
    }
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(engine::Time::STEP));
    timings.stepMs.push_back(MillisecondsFor([&] { world.Step(); }));
    if (rendering)
        timings.frameMs.push_back(MillisecondsFor([&] { GetWindow().Draw(); }));
    // Comes last, because `world` is reached through the application and is still used for the
    // step and the frame.
    if (world.IsQuitRequested())
        Quit();
}

// Quitting halfway through is no failure: it is what a tap on "leave" is for.
void Driver::Step(int steps) {
    // Throws if the game had quit before the call, even for zero steps.
    GetWorld();
    for (int i = 0; i < steps && IsRunning(); ++i)
        StepOnce();
}

void Driver::Wait(float seconds) {
    Step(engine::RoundToInt(seconds / engine::Time::STEP));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step and once after the last: a budget of 3 steps allows
    // 4 tests, and one of 0 a single test. `GetWorld` is there to throw if the game quits while
    // waiting.
    for (int steps = engine::RoundToInt(seconds / engine::Time::STEP); GetWorld(), !condition(); --steps) {
        if (steps <= 0)
            return false;
        StepOnce();
    }
    return true;
}

void Driver::Tap(Vec2 position) {
    Input::FeedTouch(0, TouchPhase::Began, position);
    Input::FeedTouch(0, TouchPhase::Ended, position);
    Step(4);
}

void Driver::Drag(Vec2 from, Vec2 to, int steps) {
    Input::FeedTouch(0, TouchPhase::Began, from);
    StepOnce();
    // Moves in equal parts and reaches `to` on the last one: with 2 steps, halfway and then the
    // end. With the touch and the release that makes `steps` + 2 steps of the world.
    for (int i = 1; i <= steps; ++i) {
        Input::FeedTouch(0, TouchPhase::Moved, engine::Lerp(from, to, static_cast<float>(i) / steps));
        StepOnce();
    }
    Input::FeedTouch(0, TouchPhase::Ended, to);
    StepOnce();
}

void Driver::Swipe(Direction direction) {
    // Indexed by the value of `Direction`, so the orders must agree. The length depends on the
    // width even for vertical swipes: 200 on a screen 1000 wide.
    constexpr Vec2 HEADINGS[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const Vec2 offset = HEADINGS[static_cast<int>(direction)] * SWIPE_LENGTH * engine::Screen::Size().x;
    Drag(ScreenMiddle(), ScreenMiddle() + offset, 2);
}

void Driver::DoubleTap() {
    Tap(ScreenMiddle());
    Tap(ScreenMiddle());
}

void Driver::Press(engine::Key key) {
    Input::FeedKey(key, true);
    StepOnce();
    Input::FeedKey(key, false);
    // The key press may have made the game quit, and `Step` would then throw.
    if (IsRunning())
        Step(2);
}

engine::Window& Driver::GetWindow() {
    // Made on first use, so a run that never draws opens no window.
    if (!window)
        window.emplace(engine::Window::Options{.size = settings.screenSize, .offscreen = true});
    return *window;
}

} // namespace drive
