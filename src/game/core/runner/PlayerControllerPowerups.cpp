// The power-ups in effect on the runner: their starts, their timers and their ends.

#include "game/core/runner/PlayerController.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/Delay.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerAnimController.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/powerups/EffectParticle.h"
#include "game/track/powerups/StorePowerup.h"

namespace game {

namespace {

constexpr float SHORT_INVISIBILITY = 3;
/// On the carpet, this character's short window lasts as long as the ride.
constexpr int SHIELDED_RIDER_ID = 3;
constexpr float CARPET_RESUME_DELAY = 0.2f;

float DurationOf(PowerupType type) {
    return static_cast<float>(StorePowerup::GetPowerupDuration(type));
}

/// Publishes the time left, and switches the effect off when there is none. Returns whether it did.
bool RunsOut(runner::TimedEffect& effect, Global<float>& timeLeft) {
    // An effect that is already off reports false, so the caller's end steps run once, in the step
    // that finds the time used up.
    if (!effect.isActive)
        return false;
    // The last value published can lie just below zero: 10 seconds of length after 10.02 seconds
    // give -0.02.
    timeLeft = effect.TimeLeft();
    effect.isActive = timeLeft > 0;
    return !effect.isActive;
}

} // namespace

// Drops the timed effects without their end events. The coin value therefore has to be put back
// here, as Update2xCoinBoost will find nothing to end.
void PlayerController::ResetPowerups() {
    rocket = headstart = doubleCoins = magnet = scoreBooster = superJump = carpet = {};
    pausedCarpetTime.reset();
    GameController::PowerupCoinsValue = 0;
    // The last run may have been left from inside an obstacle, with all of them letting the runner through.
    isInsideobject = false;
    if (!isDebugging)
        EndInvisibility();
}

// Effects end by being polled: one whose time is up stays switched on until its update here
// notices.
void PlayerController::UpdatePowerups() {
    UpdateInvisibility();
    UpdateRocketBoost();
    UpdateHeadstartBoost();
    Update2xCoinBoost();
    UpdateMagnet();
    UpdateScoreBooster();
    UpdateSuperJump();
    UpdateFlyingCarpet();
}

// With normalTime this is the full shield, at its store duration; without it, the short window of
// SHORT_INVISIBILITY.
void PlayerController::MakeInvisible(bool normalTime) {
    // During a full shield, another shield restarts the clock and a short window is ignored, since
    // it would cut the shield down to 3 seconds.
    if (isInvisible() && !isShortInvisible) {
        if (normalTime)
            invisibility.startTime = Time::Now();
        return;
    }
    // Reached during a short window too, so a shield picked up then replaces it at full length,
    // and another short window starts the 3 seconds afresh.
    invisibility.Start(normalTime ? DurationOf(PowerupType::Shield) : SHORT_INVISIBILITY);
    isShortInvisible = !normalTime;
    ShowInvisible(true);
    onShieldPowerupCollected.Raise();
    if (normalTime)
        UIHandler::Instance()->PowerUpCollectHandle(PowerupType::Shield);
}

void PlayerController::UpdateInvisibility() {
    if (isDebugging || !isInvisible())
        return;
    // Worked out again in each step because the carpet can start or end meanwhile. If the ride
    // stops 5 seconds into the window, the length falls back to 3, the time left becomes -2 and
    // the window is over.
    if (isShortInvisible)
        invisibility.length =
            FlyinCarpetActive() && playerOutfitId == SHIELDED_RIDER_ID ? CARPET_DURATION : SHORT_INVISIBILITY;
    heartDuration = invisibility.TimeLeft();
    // Time alone does not end it: inside an obstacle the window is held open until the runner is
    // out, with heartDuration at or below zero.
    if (heartDuration <= 0 && !isInsideobject)
        EndInvisibility();
}

void PlayerController::EndInvisibility() {
    invisibility.isActive = isShortInvisible = false;
    onShieldPowerupEnd.Raise();
    ShowInvisible(false);
    RemovePowerupEffect(PowerupType::Shield);
}

void PlayerController::StartRocket() {
    // A second start during the flight would save the flight's own camera mask in oldMask, and the
    // landing would restore that one.
    if (isBoosting())
        return;
    if (FlyinCarpetActive()) {
        // Kept for ResumeFlyingCarpet, since PauseFlyingcarpet does not store the time left
        // itself.
        pausedCarpetTime = carpet.TimeLeft();
        PauseFlyingcarpet();
    }
    // The short window ends, but the runner keeps its shield's look through the flight: the landing opens a new one.
    if (isShortInvisible)
        invisibility.isActive = isShortInvisible = false;
    // The flight opens the obstacles through the shield's event. UpdateRocketBoost raises the
    // matching end, unless a full shield still needs them open.
    onShieldPowerupCollected.Raise();
    ++totalPowerUps;
    rocket.Start(DurationOf(PowerupType::FlyingSandal));
    Log::PrintLog("boost started at :{}", Time::Now());

    const auto seenFromAbove = engine::LayerMask::Of({"Default", "Invisible", "AboveVehicle", "Ground", "UI", "Ramp"});
    oldMask = std::exchange(engine::Camera::Main()->cullingMask, seenFromAbove);
    BeginFlight(PowerupType::FlyingSandal);
}

void PlayerController::UpdateRocketBoost() {
    if (!RunsOut(rocket, rocketDuration))
        return;
    Log::PrintLog("stopped rocket boost at : {}", Time::Now());
    // RunsOut may have published a value slightly below zero.
    rocketDuration = 0;
    engine::Camera::Main()->cullingMask = oldMask;
    // Under a full shield the obstacles stay open.
    if (!isInvisible())
        onShieldPowerupEnd.Raise();
    EndFlight();
    if (FlyingCarpetPaused())
        engine::CallAfter(CARPET_RESUME_DELAY, {this, &PlayerController::ResumeFlyingCarpet});
}

void PlayerController::StopRocketBoost() {
    rocket.isActive = false;
    rocketDuration = 0;
    RemovePowerupEffect(PowerupType::FlyingSandal);
    animController->StartAnim<anim::Run>();
}

void PlayerController::StartHeadstart() {
    if (isHeadstartBoosting())
        return;
    AudioManager::Play(&AudioManager::flyingSandlePickUp);
    isHeadStartUsed = true;
    // Stored under FlyingSandal, not Headstart, because EndFlight removes the boost effect under
    // that type for both kinds of flight.
    PickPowerup(PowerupType::FlyingSandal);
    // The length is a distance here, not a time, and the effect's clock goes unread.
    // UpdateHeadstartBoost measures against headstartDistanceStart.
    headstart.Start(DurationOf(PowerupType::Headstart));
    headstartDistanceStart = DistanceTravelled();
    BeginFlight(PowerupType::Headstart);
}

void PlayerController::UpdateHeadstartBoost() {
    if (!isHeadstartBoosting())
        return;
    // With a length of 200 and a start at 50, a runner at 130 has 120 left. From 250 on the result
    // is held at 0, which ends the flight.
    headstartDuration =
        std::max(headstart.length - static_cast<float>(DistanceTravelled() - headstartDistanceStart), 0.0f);
    if (headstartDuration > 0)
        return;
    headstart.isActive = false;
    EndFlight();
}

// Shared by the rocket and the head start; the type only chooses what the HUD is told. A jump
// under way and a roll still waiting are dropped so that neither carries on into the flight.
void PlayerController::BeginFlight(PowerupType type) {
    jump = {};
    roll.isPending = roll.isAskedInAir = false;
    footing.isAboveBus = footing.isAboveCar = false;
    targetHeight = Position().y;
    SetAction(PlayerAction::Flying);
    OnSorrikPowerUp.Raise(true);
    UIHandler::Instance()->PowerUpCollectHandle(type);
    animController->StartAnim<anim::SorrikCatch>();
    // The distance reward counts either flight as a head start.
    EventConstants::DistanceRewardEventPowerUpStarted.Broadcast(PowerupType::Headstart);
    OnBoostStarted.Raise();
}

// Undoes BeginFlight for both flights, then asks for the short window that covers the landing.
void PlayerController::EndFlight() {
    AudioManager::Instance()->StopInGameBgFlyingTunnel();
    AudioManager::Play(&AudioManager::flyingSandleLand);
    pickUpsActive->Stop();
    RemovePowerupEffect(PowerupType::FlyingSandal);
    OnSorrikPowerUp.Raise(false);
    GameController::GetInstance()->PowerupEvent(PowerupType::ShortInvisible);
    EventConstants::DistanceRewardEventPowerUpEnded.Broadcast(PowerupType::Headstart);
}

// Returns true only for a fresh start, so that callers raise their start events once. A repeat
// just restarts the clock: a 10-second magnet picked up again after 7 seconds lasts until 17, and
// counts once in totalPowerUps.
bool PlayerController::StartTimedEffect(runner::TimedEffect& effect, PowerupType type) {
    if (effect.isActive) {
        effect.startTime = Time::Now();
        return false;
    }
    PlayPickUpActiveParticle();
    ++totalPowerUps;
    effect.Start(DurationOf(type));
    UIHandler::Instance()->PowerUpCollectHandle(type);
    EventConstants::DistanceRewardEventPowerUpStarted.Broadcast(type);
    return true;
}

// The effect must already be switched off, as RunsOut leaves it, before IsSorrikPowerupActive() is
// asked. While that still holds, the end of the magnet or the super jump does not lower OnPowerUp.
void PlayerController::EndTimedEffect(PowerupType type) {
    pickUpsActive->Stop();
    RemovePowerupEffect(type);
    const bool isSorrikPowerup = type == PowerupType::CoinMagnet || type == PowerupType::SuperJump;
    if (!isSorrikPowerup || !IsSorrikPowerupActive())
        OnPowerUp.Raise(false);
    EventConstants::DistanceRewardEventPowerUpEnded.Broadcast(type);
}

void PlayerController::PlayPickUpActiveParticle() {
    pickUpsActive->Play();
    OnPowerUp.Raise(true);
}

void PlayerController::StartMagnet() {
    StartTimedEffect(magnet, PowerupType::CoinMagnet);
}

void PlayerController::UpdateMagnet() {
    if (RunsOut(magnet, magnetDuration))
        EndTimedEffect(PowerupType::CoinMagnet);
}

void PlayerController::StartSuperJump() {
    StartTimedEffect(superJump, PowerupType::SuperJump);
}

void PlayerController::UpdateSuperJump() {
    if (RunsOut(superJump, superJumprDuration))
        EndTimedEffect(PowerupType::SuperJump);
}

void PlayerController::Set2xCoins() {
    if (!StartTimedEffect(doubleCoins, PowerupType::DoubleCoins))
        return;
    Log::PrintLog("<<<<<<<========2X coins is Started=======>>>>>");
    // Set on a fresh start only. Update2xCoinBoost and ResetPowerups put it back to 0.
    GameController::PowerupCoinsValue = 1;
    on2xCoinBoostStart.Raise();
}

void PlayerController::Update2xCoinBoost() {
    if (!RunsOut(doubleCoins, doubleCoinBoostDuration))
        return;
    Log::PrintLog("stopped 2x coins at : {}", Time::Now());
    GameController::PowerupCoinsValue = 0;
    on2xCoinBoostEnd.Raise();
    EndTimedEffect(PowerupType::DoubleCoins);
}

void PlayerController::Stop2XBoost() {
    doubleCoins.isActive = false;
    x2xBoostDuration = 0;
    Time::SetScale(1);
    RemovePowerupEffect(PowerupType::FlyingSandal);
    animController->StartAnim<anim::Run>();
}

void PlayerController::StartScoreBooster() {
    if (StartTimedEffect(scoreBooster, PowerupType::ScoreBooster))
        onScoreBoosterStart.Raise();
}

void PlayerController::UpdateScoreBooster() {
    if (!RunsOut(scoreBooster, scoreBoosterDuration))
        return;
    onScoreBoosterEnd.Raise();
    EndTimedEffect(PowerupType::ScoreBooster);
}

void PlayerController::StartFlyingCarpet() {
    carpet.Start(CARPET_DURATION);
    // Moves the start back by the time already used. If the carpet lasts 10 seconds and was paused
    // with 4 left, the start goes back 6 and TimeLeft() gives 4. With nothing paused the shift is
    // 0.
    carpet.startTime -= CARPET_DURATION - pausedCarpetTime.value_or(CARPET_DURATION);
    flyingCarpetDuration = carpet.TimeLeft();
    targetHeight = Position().y;
    UIHandler::Instance()->PowerUpCollectHandle(PowerupType::FlyingCarpet);
    animController->StartAnim<anim::CarpetActive>();
    ++GameController::GetInstance()->run.carpetUsedinGame;
    AudioManager::Instance()->StopWalkSound();
    AudioManager::Play(&AudioManager::carpetActivated);
}

void PlayerController::UpdateFlyingCarpet() {
    if (!RunsOut(carpet, flyingCarpetDuration))
        return;
    // The same steps as a pause, but no time is stored, so this ride is not resumed.
    PauseFlyingcarpet();
    EventConstants::CarpetDurationComplete.Broadcast();
}

// Switches the carpet off and hands the runner back to running. A caller that wants the ride to go
// on later must save the time left in pausedCarpetTime.
void PlayerController::PauseFlyingcarpet() {
    carpet.isActive = false;
    pickUpsActive->Stop();
    OnFlingCarpetSet.Raise(false);
    AudioManager::Play(&AudioManager::carpetDeactivated);
    // A jump or a roll under way still has its barricade to clear.
    if (jump.isUnderWay || roll.IsUnderWay())
        return;
    action = PlayerAction::Running;
    PlayWalkSound();
    animController->StartAnim<anim::Run>();
}

void PlayerController::ResumeFlyingCarpet() {
    // Asked again because this runs after a delay, in which a reset may have cleared the paused
    // time or another flight may have begun.
    if (!FlyingCarpetPaused() || IsFlying())
        return;
    OnFlingCarpetSet.Raise(true);
    StartFlyingCarpet();
    // Only after StartFlyingCarpet has read it; left in place, it would shorten the next carpet as
    // well.
    pausedCarpetTime.reset();
}

void PlayerController::PickPowerup(PowerupType type) {
    // The old effect is switched off first, or overwriting its entry below would leave it enabled
    // with nothing to find it by.
    RemovePowerupEffect(type);
    CreateEffect(effect_pickPowerup);
    if (type == PowerupType::Headstart || type == PowerupType::FlyingSandal)
        effects[type] = CreateEffect(effect_boost).Get<EffectParticle>();
}

void PlayerController::RemovePowerupEffect(PowerupType type) {
    // Extracting takes the entry out of the map as well, so a second call, or a type without an
    // effect, does nothing.
    if (const auto entry = effects.extract(type); entry && entry.mapped())
        entry.mapped()->enable(false);
}

// Takes away the visuals only; the timers run on.
void PlayerController::RemoveAllPowerupEffects() {
    using enum PowerupType;
    for (const PowerupType type : {Shield, CoinMagnet, FlyingSandal, DoubleCoins})
        RemovePowerupEffect(type);
}

} // namespace game
