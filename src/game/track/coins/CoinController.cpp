/*
 * Spins a coin, draws it to a runner who has a magnet and hands it over when it is reached. While
 * the coin is enabled, GameUpdater drives the spin, and each state change of the player runs
 * PlayerEvent, which asks IsReachedBy and then calls PickUp. The renderer's switch doubles as
 * state: a hidden coin ignores player events until its mesh is shown again. CollectCoin is a
 * separate way to take the coin and makes no distance test of its own.
 */
#include "game/track/coins/CoinController.h"

#include "engine/base/Random.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "game/core/common/GlobalSettings.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameUpdater.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/coins/CoinSetController.h"
#include "game/track/coins/CoinsController.h"
#include "game/track/collectibles/PickupEffects.h"

namespace game {

REGISTER_COMPONENT(CoinController);

namespace {

constexpr float DEGREES_PER_STEP = 7;
constexpr float MAGNET_ACCELERATION = 0.01f;
/// Each pull narrows the runner's reach, so that the coin is seen to arrive.
constexpr float REACH_LEFT_AFTER_PULL = 0.75f;
/// The points ahead of the runner's root that collect; one alone would skip coins at full speed.
constexpr float COLLECTORS[] = {0.3f, 0, -0.5f};

} // namespace

void CoinController::Bind(Binder& scene) {
    scene.Sibling(coinRenderer);
    originalPos = GetObject().LocalPosition();
}

void CoinController::OnCreate() {
    // The layer is read once, so moving the object to another layer later does not change the
    // coin's kind.
    const std::string_view layer = GetObject().GetLayer().Name();
    isFlightCoin = layer == "Invisible";
    isRoofCoin = layer == "AboveVehicle";
}

void CoinController::OnEnable() {
    attracted = false;
    GameUpdater::AddToUpdateEvent({this, &CoinController::UpdateMethod});
    PlayerEventHandler::AddToPlayerEvent({this, &CoinController::PlayerEvent});
}

void CoinController::OnStart() {
    // A random first angle keeps neighbouring coins from turning in step.
    GetObject().SetLocalEulerAngles({0, engine::Random::Range(0.0f, 360.0f), 0});
    if (!isFlightCoin)
        CoinsController::CoinControllerEvent.Add({this, &CoinController::ReturnHome});
}

void CoinController::OnDisable() {
    GameUpdater::RemoveFromUpdateEvent({this, &CoinController::UpdateMethod});
    PlayerEventHandler::RemoveFromPlayerEvent({this, &CoinController::PlayerEvent});
    // These come with a tile or a vehicle, so no spawner puts them back.
    if (isFlightCoin || isRoofCoin) {
        ReturnHome();
        EnableMesh(true);
    }
}

void CoinController::Init(RoadCell& cell) {
    belongedTo = cell;
    // Clears what the last use left behind; a coin still marked as attracted would fly at the
    // runner from its new cell.
    attracted = false;
    isCollected = false;
    ReturnHome();
}

void CoinController::EnableMesh(bool visible) {
    coinRenderer->SetEnabled(visible);
}

bool CoinController::IsShown() const {
    return coinRenderer->IsEnabled();
}

void CoinController::UpdateMethod() {
    if (coinRenderer->IsVisible())
        GetObject().Rotate({0, DEGREES_PER_STEP, 0});
}

void CoinController::PlayerEvent(PlayerEventType eventType, PlayerController& runner) {
    if (eventType != PlayerEventType::stateChange || !IsShown())
        return;
    const float range = GlobalSettings::GetInstance()->coinMagnetAttractDistance;
    // Leaves out distant coins cheaply. A coin in the runner's own cell is tested at any distance,
    // and comparing squares saves a square root.
    if (runner.currentCell != belongedTo &&
        engine::SqrLength(runner.Position() - GetObject().Position()) >= range * range)
        return;
    if (IsReachedBy(runner))
        PickUp();
}

// Tries each collector point in turn. A coin once attracted goes on being pulled even if the
// magnet has run out, and each pull shrinks the reach for the points that follow: a squared reach
// of 1 becomes 0.75, 0.5625 and then about 0.42. The distance is measured before the pull of the
// same round.
bool CoinController::IsReachedBy(const PlayerController& runner) {
    const GlobalSettings& settings = *GlobalSettings::GetInstance();
    const Vec3 root = runner.Position();
    const Vec3 forward = runner.GetObject().Forward();
    const bool fits = FitsBoostState(runner);
    float sqrReach = runner.isBoosting() ? settings.coinCollectDistanceRocketBoost : settings.coinCollectDistance;

    for (const float ahead : COLLECTORS) {
        const float sqrDistance = engine::SqrLength(GetObject().Position() - (root + forward * ahead));
        if (fits && CanCollectCoinsWithMagnet(runner, sqrDistance)) {
            attracted = true;
            currentVelocity = 0;
        }
        if (attracted) {
            sqrReach *= REACH_LEFT_AFTER_PULL;
            if (PullTowards(root))
                return true;
        }
        if (fits && sqrDistance < sqrReach)
            return true;
        // A super jump sweeps up the coins that it passes over.
        const Vec3 alongGround = (GetObject().Position() - root) * Vec3(1, 0, 1);
        // Multiplying by (1, 0, 1) drops the height, so a coin far below the runner counts as near
        // if it is close along the ground.
        if (fits && runner.SuperJumpActive() && engine::SqrLength(alongGround) < sqrReach)
            return true;
    }
    return false;
}

bool CoinController::FitsBoostState(const PlayerController& runner) const {
    // Flight coins can be taken only during a boost, and all others only outside one.
    return isFlightCoin == runner.isBoosting();
}

bool CoinController::CanCollectCoinsWithMagnet(const PlayerController& runner, float sqrDistance) const {
    // Testing `attracted` keeps a coin in flight from being caught again, which would set its
    // speed back to 0 each time.
    return runner.magnetActive() && !attracted &&
           sqrDistance < GlobalSettings::GetInstance()->coinMagnetAttractDistance;
}

/// Returns whether this pull has covered the rest of the way.
bool CoinController::PullTowards(const Vec3& target) {
    const Vec3 way = target - GetObject().Position();
    // Speed builds up with every pull, not with time: the first three steps are 0.01, 0.02 and
    // 0.03 long.
    currentVelocity += MAGNET_ACCELERATION;
    GetObject().Translate(engine::Normalized(way) * currentVelocity);
    // `way` was measured before the move, so this asks whether the step was at least as long as
    // the distance then left.
    return currentVelocity * currentVelocity >= engine::SqrLength(way);
}

void CoinController::PickUp() {
    // Reads and clears the flag in one go, so a catch by magnet is announced once.
    if (std::exchange(attracted, false))
        EventConstants::CoinCollectedFromMagnet.Broadcast();
    EnableMesh(false);
    // The position is read before ReturnHome, so listeners learn where the coin was caught.
    CoinEvent.Raise(coinValue, GetObject().Position());
    PickupEffects::Play(&PickupEffects::coinCollect);
    ReturnHome();
    EventConstants::ItemCollected.Broadcast(CollectionType::Coin);
}

bool CoinController::CanCollectCoin(const Vec3& collector) const {
    // The setting is compared with a squared distance, so a value of 4 reaches 2 units.
    return engine::SqrLength(GetObject().Position() - collector) < GlobalSettings::GetInstance()->coinCollectDistance;
}

void CoinController::CollectCoin() {
    isCollected = true;
    // A coin need not stand in a set, hence the test. Both marks are made before the boost check
    // and stay even if the coin is then left in place.
    if (const auto set = GetObject().GetInParents<CoinSetController>())
        set->isCollectedAnyCoin = true;
    if (!FitsBoostState(*GameController::Runner()))
        return;
    EnableMesh(false);
    MoveTowardsCoinCount();
    ReturnHome();
}

} // namespace game
