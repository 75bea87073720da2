/*
 * Plays the game by itself for the script command "auto". In each round the bot obeys a tutorial
 * hint if one is shown; otherwise it reads the road ahead, deals with the next hazard in its lane
 * and, failing that, steers towards the lane that `Route` prefers. Its gestures go through
 * `Driver`, which also steps the world. What it remembers between rounds is the barrier that it
 * last answered and whether it is in a jump.
 */
#include "drive/Command.h"
#include "drive/Route.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/TutorialController.h"
#include "game/core/runner/PlayerController.h"

namespace drive {

namespace {

using game::GameController;
using game::PlayerController;
using Kind = Hazard::Kind;

// Multiplied by the runner's speed: at a speed of 10 it jumps within 3.5 of the barrier. The lead
// for rolling is a fixed distance instead.
constexpr float JUMP_LEAD_TIME = 0.35f;
constexpr float ROLL_LEAD_DISTANCE = 4;
/// A jump is cut short when the next thing to do comes sooner than this.
constexpr float LANDING_LEAD_TIME = 1.1f;
constexpr float ROOF_HEIGHT = 3.7f;
/// Of the runner when it is neither on the road nor on its carpet above it.
constexpr float AIRBORNE_HEIGHT = 2.4f;
constexpr float LANE_TOLERANCE = 0.5f;

/// Plays as a player would: it sees the road and the hints, and can only touch the screen.
class Bot {
public:
    explicit Bot(Driver& driver) : driver(driver) {}

    /// Makes one gesture, or lets one step pass.
    void Play() {
        if (FollowHint())
            return;
        if (const auto swipe = ChooseSwipe())
            driver.Swipe(*swipe);
        else
            driver.Step();
    }

private:
    // Returns true when it has made a gesture, which uses up the round. A hint without a gesture
    // here returns false, and the bot goes on to look at the road.
    bool FollowHint() {
        using enum game::MovementType;
        const auto tutorial = engine::FindSingleton<game::TutorialController>();
        const auto hint = tutorial ? tutorial->ShownStep() : std::nullopt;
        if (!hint)
            return false;
        switch (*hint) {
            case SwipeUp:
            case Powerup: driver.Swipe(Direction::Up); return true;
            case SwipeDown: driver.Swipe(Direction::Down); return true;
            case SwipeLeft: driver.Swipe(Direction::Left); return true;
            case SwipeRight: driver.Swipe(Direction::Right); return true;
            case DoubleTap:
            case SorrikInfo: driver.DoubleTap(); return true;
            default: return false;
        }
    }

    std::optional<Direction> ChooseSwipe() {
        const auto runner = GameController::Runner();
        if (!GameController::IsInState(game::GameState::Playing) || GameController::GetInstance()->tutorialEnabled ||
            runner->IsInitialRotation() || runner->IsFlying())
            return std::nullopt;

        const engine::Vec3 position = runner->Position();
        const std::vector<Hazard> hazards = ReadRoadAhead(*runner);
        std::vector<Hazard> inLane;
        const int lane = static_cast<int>(runner->CurrentLane());
        std::ranges::copy_if(hazards, std::back_inserter(inLane), [&](const Hazard& hazard) {
            // A hazard stays in the list until its far end is more than 0.5 behind the runner, so
            // one that is still underfoot counts.
            return hazard.lane == lane && hazard.far > position.z - 0.5f;
        });
        // The front of the list is taken as the next hazard, so this relies on the order in which
        // `ReadRoadAhead` gives them.
        const bool onTop = !inLane.empty() && IsOnTopOf(inLane.front(), position);

        // A barrier in the lane comes before steering, even in the middle of a lane change. What
        // the runner already stands on needs no answer.
        if (!onTop && !inLane.empty())
            if (const auto swipe = Meet(inLane.front(), *runner))
                return swipe;
        // Waits until the runner is near the middle of its lane, so that one change of lane is
        // finished before another is asked for.
        if (std::abs(position.x - game::LaneX(runner->CurrentLane())) > LANE_TOLERANCE)
            return std::nullopt;
        const int steering = Route(hazards, position.z, runner->playerSpeed).Steering(lane, onTop);
        if (steering == 0)
            return std::nullopt;
        return steering < 0 ? Direction::Left : Direction::Right;
    }

    // A ramp counts as soon as the runner is within 0.5 of its start, at any height; a roof also
    // needs the runner to be above `ROOF_HEIGHT`, or it would count while the runner is beside or
    // below it.
    static bool IsOnTopOf(const Hazard& hazard, const engine::Vec3& position) {
        return hazard.near < position.z + 0.5f &&
               (hazard.kind == Kind::Ramp || (hazard.kind == Kind::Roof && position.y > ROOF_HEIGHT));
    }

    /// What the next hazard in the lane asks for now.
    std::optional<Direction> Meet(const Hazard& next, const PlayerController& runner) {
        const float gap = next.near - runner.Position().z;
        const bool isAirborne = runner.Position().y > AIRBORNE_HEIGHT;
        // A barrier within 1 of the last one answered is taken for the same one and gets no second
        // gesture. This must come before the check for landing: just after the swipe the runner is
        // not yet airborne, and `isJumping` would be cleared too soon.
        if (std::abs(next.near - answeredAt) < 1)
            return std::nullopt;
        if (isJumping && !isAirborne)
            isJumping = false;
        // The jumped barrier is no longer the next one here. At a speed of 10 the jump is cut
        // short when another hazard is within 11. `answeredAt` stays as it is, so that hazard can
        // still get its own jump or roll.
        if (isJumping && gap < runner.playerSpeed * LANDING_LEAD_TIME) {
            isJumping = false;
            return Direction::Down;
        }
        if (next.kind == Kind::Jump && gap < runner.playerSpeed * JUMP_LEAD_TIME && !isAirborne) {
            answeredAt = next.near;
            isJumping = true;
            return Direction::Up;
        }
        if (next.kind == Kind::Roll && gap < ROLL_LEAD_DISTANCE) {
            answeredAt = next.near;
            return Direction::Down;
        }
        return std::nullopt;
    }

    Driver& driver;
    /// Where the barrier stands that it last jumped or rolled for.
    float answeredAt = 0;
    bool isJumping = false;
};

bool IsDead() {
    const auto runner = GameController::Runner();
    return runner && runner->IsDyingOrDead();
}

void Auto(Call& call) {
    const double end = engine::Time::Now(engine::Timeline::Real) + call.Seconds();
    // Checked here as well as in `Driver::Execute`, which would find a stray word only after the
    // whole run. `GetWorld` then throws if the game has quit.
    call.ExpectEnd();
    call.driver.GetWorld();
    if (!GameController::Runner())
        throw Failure("there is no runner yet");

    Bot bot(call.driver);
    while (engine::Time::Now(engine::Timeline::Real) < end && !IsDead())
        bot.Play();
    call.reply.Set("died", IsDead());
    call.reply.Set("distance", GameController::Runner()->DistanceTravelled());
}

// Initializing this constant is what adds the command to the table, before any line is executed.
const bool registered = RegisterCommands({{"auto", Auto}});

} // namespace

} // namespace drive
