// Death, the chaser's catch, and the revive.

#include "game/core/runner/PlayerController.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/Delay.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/chaser/ChaserController.h"
#include "game/core/common/GlobalSettings.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerAnimController.h"
#include "game/hud/revive/ReviveScreen.h"
#include "game/hud/run/UIHandler.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/track/road/RoadController.h"
#include "game/track/road/TunnelState.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

namespace {

using Result = PlayerController::PlayerCollisionResult;

constexpr float DYING_TIME = 2;
constexpr float RECOIL = 0.5f;
// Shorter than DYING_TIME, so the collider becomes a trigger while the runner is still being
// pushed back.
constexpr float COLLIDER_OFF_DELAY = 0.7f;
constexpr float REVIVE_OFFER_DELAY = 1;
constexpr float LIFT_DELAY = 0.6f;
constexpr float CAMERA_PULL_BACK = 2;

// The stretch behind a dead runner that is cleared, so that the camera and the chaser can get at it.
constexpr float CLEARED_FROM = 0.5f;
// Limits the full distance in space, whereas CLEARED_FROM is compared with the z offset alone.
constexpr float CLEARED_TO = 25;

/// The obstacles of a cell and of `reach` cells either way.
std::vector<Ref<Object>> ObstaclesAround(Ref<RoadCell> middle, RoadCell::cellDirection pending, int reach) {
    if (!middle)
        return {};
    // A copy, so adding the neighbours' obstacles does not change the cell's own list.
    std::vector<Ref<Object>> obstacles = middle->obstacleObject;
    for (const auto step : {&RoadCell::GetPrevious, &RoadCell::GetNext}) {
        Ref<RoadCell> cell = middle;
        // Steps on from the cell just reached and stops at the end of the road. A reach of 2
        // covers at most five cells: the middle one, two before and two after.
        for (int i = 0; i < reach && (cell = ((*cell).*step)(pending)); ++i)
            obstacles.insert(obstacles.end(), cell->obstacleObject.begin(), cell->obstacleObject.end());
    }
    return obstacles;
}

// Sorts x into left, right and middle bands. Values from 0.5 to 1 on either side belong to no
// lane, so 0.7 does not even match itself, while 1.5 and 3 do match.
bool AreInSameLane(float a, float b) {
    return (a < -1 && b < -1) || (a > 1 && b > 1) || (std::abs(a) < 0.5f && std::abs(b) < 0.5f);
}

void RestartTutorial() {
    PlayerController::onTutorialDie.Raise();
    UIHandler::isWaitingForSwipeUp = UIHandler::isWaitingForSwipeDown = false;
    UIHandler::isWaitingForTiltLeft = UIHandler::isWaitingForTiltRight = false;
    UIHandler::Instance()->RestartGame();
}

} // namespace

// A second fatal hit during the dying still clears obstacles and replaces deathReason, but does
// not run Die again. The reason must be stored before Die, which reports it and picks the
// animations by it. An immortal runner is left untouched.
void PlayerController::KillPlayer(Result reason) {
    if (isImmortal)
        return;
    DestroySlideEffect();
    DisableNearestObstacle();
    deathReason = reason;
    if (IsDyingOrDead())
        return;
    SetAction(PlayerAction::Dying);
    Die();
}

void PlayerController::DisableNearestObstacle() {
    for (const Ref<Object>& obstacle : ObstaclesAround(currentCell, pendingDirection, 2)) {
        const Vec3 offset = obstacle->Position() - Position();
        // Keeps whatever is ahead, level, or less than 0.5 behind. For a runner at z 100, an
        // obstacle in his lane at 99.7 stays, one at 90 goes, and one at 70 is beyond the 25 limit
        // and stays.
        if (offset.z >= -CLEARED_FROM)
            continue;
        const bool isInLane = AreInSameLane(obstacle->Position().x, Position().x);
        Log::Print("ObstacleDestroying ::: {}, {}", isInLane, glm::length(offset));
        if (isInLane && glm::length(offset) < CLEARED_TO)
            obstacle->SetActive(false);
    }
}

void PlayerController::Die() {
    if (const auto ads = SorrikAdManager::Instance())
        ads->ReloadAdsIfFailedToLoad();
    AnalyticManager::ReportWithoutDesignEvent("player_die_speed", deathReason, playerSpeed);
    // A snapshot for later steps: hitZ anchors the recoil in OnPlayerDying, time lets
    // ResumePowerups make up for the pause, and speed is what ReviveDone recovers towards. It must
    // be taken before any of them runs.
    death = {.time = Time::Now(), .timeLeft = DYING_TIME, .hitZ = Position().z, .speed = playerSpeed};
    jump.isUnderWay = false;
    partialCollision->Stop();
    EventConstants::FatherCaught.Broadcast();
    UIHandler::Instance()->RemovePauseInteractabilty();
    UIHandler::Instance()->DisableHeadstartUI();
    // The exchange zeroes the counter as it is banked, so a second death after a revive adds only
    // the distance run since.
    UserDetail::Profile().AddToTotalDistanceTravelled(static_cast<float>(std::exchange(distanceCovered, 0)));

    const auto game = GameController::GetInstance();
    // The tutorial starts over instead of offering a revive, so the game state is not changed here
    // and no death animation is chosen.
    if (game->tutorialEnabled) {
        RestartTutorial();
    } else {
        game->currentGameState = GameState::Revive;
        RemoveAllPowerupEffects();
        pickUpsActive->Stop();
        OnPowerUp.Raise(false);
        PlayDeath();
        UpdateCameraPosition.Raise(CAMERA_PULL_BACK);
    }
    engine::CallAfter(COLLIDER_OFF_DELAY, {this, &PlayerController::DisableCollider});
    CheckGroundHeight();
}

// TimeOut plays no game-over sound and has no case of its own, so it only stops the running
// animation.
void PlayerController::PlayDeath() {
    if (deathReason != Result::TimeOut)
        PlayOwnSound(GameoverAudio);
    animController->Stop();

    switch (deathReason) {
        case Result::CaughtByDad:
            Log::PrintLog("caught");
            PlayFatherCatchingAnims();
            break;
        case Result::HitMovingVehicle:
            onHitMovingVehicle.Raise();
            collisionHit->Play();
            animController->StartAnim<anim::Die>();
            // The chaser takes no part in this death, so the revive screen is brought up by a
            // delayed call instead of by a catch.
            engine::CallAfter(REVIVE_OFFER_DELAY, {this, &PlayerController::ActivateReviveOnHittingMovingVehicle});
            break;
        case Result::HitVehicle:
        // Falls through so that all three share the chaser's catch, while the hit effect is left
        // out for a road block.
        case Result::HitBarricade: collisionHit->Play(); [[fallthrough]];
        case Result::HitRoadBlock:
            animController->StartAnim<anim::Die>();
            PlayFatherCatchingAnims();
            GameController::GetInstance()->dadChaserController->MoveFatherLittleBack();
            break;
        default: break;
    }
}

void PlayerController::PlayFatherCatchingAnims() {
    ChaserController& chaser = *GameController::GetInstance()->dadChaserController;
    chaser.playerCatch = chaser.canFatherCatchingAnimBePlayed = true;
}

void PlayerController::DisableCollider() {
    // The call is delayed, and a revive may come first. Without this check it would turn the
    // revived runner's collider back into a trigger, after ReviveDone had made it solid.
    if (IsDyingOrDead())
        playerCollider->SetTrigger(true);
}

void PlayerController::ActivateReviveOnHittingMovingVehicle() {
    // Keeps a late call from showing the revive screen to a runner who is already back.
    if (IsDyingOrDead())
        UIHandler::Instance()->ActivateReviveScreen();
}

void PlayerController::PlayDieAnimationOfFatherCatching() {
    animController->Stop().StartAnim<anim::Die>();
    AudioManager::Instance()->PlayKidCaughtByTeacherSound();
    engine::CallAfter(LIFT_DELAY, {this, &PlayerController::PlayChaserLiftAnimation});
}

void PlayerController::PlayChaserLiftAnimation() {
    if (IsDyingOrDead())
        animController->Stop().StartAnim<anim::TeacherCatch>();
}

void PlayerController::OnPlayerDying() {
    Vec3 position = Position();
    position.z = engine::Lerp(position.z, death.hitZ - RECOIL, playerSpeed * Time::Delta());
    position.y = std::max(position.y, roadHeight);
    GetObject().SetPosition(position);

    death.timeLeft -= Time::Delta();
    if (death.timeLeft > 0)
        return;
    // Reached once the countdown has run out. The action is set to Dead before the event is
    // raised, so that listeners find the runner already dead.
    CheckGroundHeight();
    SetAction(PlayerAction::Dead);
    PlayerEventHandler::RaiseEvent(PlayerEventType::playerDied, *this);
    partialCollision->Stop();
}

// Only starts the HUD's timing. The actual return to play happens in ReviveDone, which is handed
// over as the callback.
void PlayerController::Resurrect() {
    UIHandler::Instance()->ReviveTiming({this, &PlayerController::ReviveDone});
}

void PlayerController::ReviveDone() {
    const auto game = GameController::GetInstance();
    game->OnReviveDone();
    Time::SetScale(1);
    // Cleared before the collider becomes solid again, or the runner could hit the obstacle that
    // killed him.
    DestroyObstacles();

    deathReason = Result::None;
    playerCollider->SetTrigger(false);
    death.contacts = 0;
    StandUp();
    SetHeight(roadHeight);
    currentDirection = pendingDirection = RoadCell::cellDirection::north;
    playerSpeed = GlobalSettings::GetInstance()->playerSpeedStart;
    // Starts again at the opening speed with the speed at death as the goal, for example from 10
    // back towards 24.
    recovery.Start(playerSpeed, death.speed);

    game->dadChaserController->Resurrect();
    game->currentGameState = GameState::Playing;
    StartRoutine(ResumeSounds());
    ResumePowerups();
    animController->StartAnim<anim::Run>();

    onPlayerRevive.Raise();
    engine::Camera::Main()->cullingMask = oldMask;
    UIHandler::Instance()->AddPauseInteractabilty();
    UpdateCameraPosition.Raise(0);
    game->PowerupEvent(PowerupType::ShortInvisible);
}

void PlayerController::ResumePowerups() {
    // These two are not carried over a revive, unlike the timed effects below.
    rocket.isActive = headstart.isActive = false;
    for (runner::TimedEffect* effect : {&doubleCoins, &scoreBooster, &superJump, &magnet}) {
        if (!effect->isActive)
            continue;
        // Moves the start forward by the time spent dead, so that it does not use up the effect.
        // One begun at 100, with death at 104 and revive at 110, now counts from 106 and has still
        // used 4.
        effect->startTime += Time::Now() - death.time;
        PlayPickUpActiveParticle();
    }
    if (magnetActive())
        SetAction(PlayerAction::Jumping);
}

Routine PlayerController::ResumeSounds() {
    co_await engine::NextFrame();
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayGameplayMusic();
    if (TunnelState::isTunnel)
        audio.PlayInGameBgFlyingTunnel(audio.tunnelsound);
    ScreenFactory::Instance()->Deactivate<ReviveScreen>();
}

// Clears every lane in the runner's cell and its direct neighbours, ahead as well as behind,
// whereas DisableNearestObstacle keeps to his lane and to what lies behind him.
void PlayerController::DestroyObstacles() {
    for (const Ref<Object>& obstacle : ObstaclesAround(currentCell, pendingDirection, 1))
        obstacle->SetActive(false);
}

Routine PlayerController::CallGameOverAfterSomeTime() {
    const auto hud = UIHandler::Instance();
    hud->DisablePauseScreenIfOpened();
    // Waits in real time, so a changed time scale does not stretch or freeze the pause before the
    // game-over call.
    co_await engine::RealSeconds(1);
    hud->CallWhenGameOver(GameController::GetInstance()->run.currentCoins);
    RoadController::GetInstance()->StopAllRoutines();
}

} // namespace game
