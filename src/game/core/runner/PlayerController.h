#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/core/flow/InputAction.h"
#include "game/core/flow/MovementType.h"
#include "game/core/flow/PlayerEventType.h"
#include "game/core/runner/RunnerState.h"
#include "game/core/runner/SwipeDetector.h"
#include "game/track/powerups/PowerupType.h"
#include "game/track/road/RoadCell.h"

#include <map>

namespace engine {
class ModelRenderer;
class ParticleEffect;
} // namespace engine

namespace game {

class EffectParticle;
class FlyingCarpetController;
class PlayerAnimController;

/// The runner. It has no gravity and nothing pushes it: it moves itself, and decides what each contact does.
/// Every return to the main menu makes a new one, so ask `GameController` for it instead of keeping it.
class PlayerController : public Component {
public:
    // clang-format off
    enum class PlayerAction {
        Running, Jumping, Flying, RunWithMagnet, Sliding, Stumble, Dying, Dead, Falling, FlyingCarpet,
    };
    enum class PlayerCollisionResult {
        None, NoTurn, NoJumpObstacle, NoJumpGap, NoJumpGapAlmost, NoJumpGapOnlyJust, NoLean, NoLeanStumble, NoDuck,
        HitBomb, CaughtByDad, TimeOut, HitMovingVehicle, HitVehicle, HitBarricade, HitRoadBlock, Stumble,
    };
    // clang-format on
    using playerEventType = PlayerEventType;

    /// How far the object's origin is above the soles.
    static constexpr float ROOT_HEIGHT = 0.26f;
    static constexpr float CARPET_DURATION = 8;

    static inline Event<> OnPlayerReachCage, onStartDestinationReach;
    static inline Event<> onPlayerJump, onPlayerSlide, onPlayerSlideJumpEnd, OnSwitchLeft, OnSwitchRight;
    static inline Event<const std::string&> OnStartAnimation;
    static inline Event<bool> OnPowerUp, OnSorrikPowerUp, OnFlingCarpetSet;
    static inline Event<> OnBoostStarted, on2xCoinBoostStart, on2xCoinBoostEnd, onScoreBoosterStart, onScoreBoosterEnd;
    /// Obstacles let the runner through from the first of these to the second.
    static inline Event<> onShieldPowerupCollected, onShieldPowerupEnd;
    static inline Event<> onHitMovingVehicle, onPlayerRevive, onTutorialDie;
    static inline Event<MovementType> onTutorialtrigger;
    /// With how far the camera should pull back.
    static inline Event<float> UpdateCameraPosition;
    static inline Event<bool> OnTunnelEntered;
    static inline Event<> onCameraMovementChange, resetCamPosition;

    // The gestures that the tutorial has been shown.
    static inline Global<bool> isSwipedUp, isSwipedDown, isTutorialSwipeUp, isTutorialSwipeDown, isTutorialSwipeLeft,
        isTutorialSwipeRight, isTutorialDoubleTap, isTutorialPowerupCollect;
    // What is left of each power-up, for the HUD's bars: road units of the head start, seconds of the others.
    static inline Global<float> heartDuration, rocketDuration, headstartDuration, doubleCoinBoostDuration,
        magnetDuration, scoreBoosterDuration, superJumprDuration, flyingCarpetDuration, x2xBoostDuration;
    /// The invisible runner is inside an obstacle, and stays invisible until it is out.
    static inline Global<bool> isInsideobject;

    /// Prepares a run. May be called before the component has started.
    void Reset();
    /// Stops listening to the rest of the game, for a runner that is being replaced.
    void UnHook();

    Vec3 Position() const { return GetObject().Position(); }
    PlayerAction CurrentAction() const { return action; }
    bool IsDyingOrDead() const { return action == PlayerAction::Dying || action == PlayerAction::Dead; }
    PlayerLane CurrentLane() const { return lanes.current; }
    /// In road units from where the opening ends, so negative during it.
    int DistanceTravelled() const;
    void ChangeCell(Ref<RoadCell> newCell);
    void IncreasePlayerSpeed();

    // Each is true while that stage of the opening runs; the last, during all three.
    bool IsInitialPushComplete() const { return opening.stage == runner::Opening::Stage::Push; }
    bool IsInitialTunnelMove() const { return opening.stage == runner::Opening::Stage::Road; }
    bool IsInitialRotation() const { return opening.stage != runner::Opening::Stage::Over; }

    void InputEvent(InputAction gesture);
    void OnSwipeLeft() { SwitchLane(InputAction::swipeLeft); }
    void OnSwipeRight() { SwitchLane(InputAction::swipeRight); }
    /// Lets swipes through in two seconds.
    void SetSupressSwipeVal();
    void RemoveSuppressSwiping() { isSuppressSwiping = false; }

    void Jump();
    void Duck();
    void CheckGroundHeight();
    void ResetAnimation();

    void Stumble();
    /// Hides the vehicles that overlap the runner in its lane.
    void CheckIfPlayerIsInsideVehicle();

    void KillPlayer(PlayerCollisionResult reason);
    void PlayDieAnimationOfFatherCatching();
    /// Starts the HUD's count-down, which ends in `ReviveDone`.
    void Resurrect();
    void ReviveDone();
    void DestroyObstacles();
    Routine CallGameOverAfterSomeTime();

    /// The shield, or without `normalTime` the short window after a revive or a flight.
    void MakeInvisible(bool normalTime);
    void StartRocket();
    void StartHeadstart();
    void Set2xCoins();
    void StartMagnet();
    void StartScoreBooster();
    void StartSuperJump();
    void StartFlyingCarpet();
    void StopRocketBoost();
    void Stop2XBoost();
    /// Shows the flash of a pick-up, and the trail of a flight.
    void PickPowerup(PowerupType type);
    void PlayDailyEffect();

    bool isInvisible() const { return invisibility.isActive; }
    /// For testers: invisible until told otherwise.
    void SetDebugInvisible(bool invisible) { isDebugging = invisibility.isActive = invisible; }
    bool isBoosting() const { return rocket.isActive; }
    bool isHeadstartBoosting() const { return headstart.isActive; }
    bool is2xCoinsActive() const { return doubleCoins.isActive; }
    bool magnetActive() const { return magnet.isActive; }
    bool ScoreBoosterActive() const { return scoreBooster.isActive; }
    bool SuperJumpActive() const { return superJump.isActive; }
    bool FlyinCarpetActive() const { return carpet.isActive; }
    bool FlyingCarpetPaused() const { return pausedCarpetTime.has_value(); }
    bool IsFlying() const { return isBoosting() || isHeadstartBoosting(); }
    bool IsSorrikPowerupActive() const { return IsFlying() || SuperJumpActive() || magnetActive(); }
    int TotalPowerUps() const { return totalPowerUps; }
    bool IsHeadStartUsed() const { return isHeadStartUsed; }
    int headtstartDistanceStart() const { return headstartDistanceStart; }

    int GetCharacterId() const { return playerOutfitId; }
    void SetPlayerOutfit(int characterId);
    void ActivateGoldenSorrik();
    void PlayIdleAnimation();
    /// Starts the run cycle; a positive `time` divides the clip's length into the fade.
    void PlayRandomAnimation(float time);
    void PlayAnimation(const std::string& clipName) { OnStartAnimation.Raise(clipName); }
    /// Silent while he is carried.
    void PlayWalkSound();
    void PlayWalkSound(float delay);

    Ref<RoadCell> currentCell;
    RoadCell::cellDirection currentDirection = RoadCell::cellDirection::north;
    RoadCell::cellDirection pendingDirection = RoadCell::cellDirection::north;
    /// The share of the current cell that lies behind the runner.
    float cellProgress = 0;
    float cellProgressLastFrame = 0;
    bool cellProgressAdvancedThisFrame = false;
    int cellsTraversed = 0;
    /// Road units a second.
    float playerSpeed = 0;
    /// Seconds of play in this run.
    float totalTime = 0;
    PlayerCollisionResult deathReason = PlayerCollisionResult::None;
    /// Where the runner is heading during the opening.
    Vec3 initialDirection{0};
    Ref<FlyingCarpetController> FlyingCarpet;

    float jumpHeight = 1;
    float superJumpHeight = 1.3f;
    float jumpDistance = 6;
    /// Nothing kills the runner. In markup: `auto`.
    bool isImmortal = false;
    /// Invisibility never ends.
    bool isDebugging = false;

private:
    using Collider = engine::Collider;

    static constexpr float OPENING_HEIGHT = 1.86f;
    static constexpr float SPEED_BUMP_HEIGHT = 1.9f;

    /// A renderer of the runner, and its tint when seen and when invisible.
    struct DynamicMat {
        Ref<engine::ModelRenderer> renderer;
        Color matNormal;
        Color matInvisible;
    };

    // PlayerController.cpp
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void UpdateMethod();
    /// Back on its feet in the lane: no jump, roll, glide or footing left, and the collider standing.
    void StandUp();
    void UpdateProgress();
    void UpdateRunTime();
    void UpdateCellProgress();
    void MoveForward();
    /// Along the slope of the ground.
    Vec3 CalculateForward() const;
    void UpdateActionTimers();
    void UpdateStumbleGuard();
    void ReturnToRunning();
    void LerpSpeed();
    void InitSpeedLearp();
    void SetAction(PlayerAction next);
    void SetHeight(float y);

    // PlayerControllerInput.cpp
    bool IsSuppressed(InputAction gesture) const;
    void DetectInput();
    void OnSwipeUp();
    void OnSwipeDown();
    void OnDoubleTap();
    void SwitchLane(InputAction swipe);
    void HitRoadEdge(InputAction swipe);
    void PlaySwitchAnimation(bool toRight);
    void UpdateLaneMove();
    float StopAtVehicles(float nextX) const;
    bool IsAnyObstaclesInSideWays() const;
    void DoPartialCollisionToSameLane(Collider* other);
    void DoPartialCollisionToNewLane(Collider& other);

    // PlayerControllerJump.cpp
    void TakeOff();
    void PlayJumpAnimation();
    void UpdateJump();
    bool CanStopJump(float fraction) const;
    void StopJump();
    void UpdateJumpSplitAnimation(float fraction);
    void StartRoll();
    void PlayRollAnimation();

    // PlayerControllerGround.cpp
    std::optional<engine::RayHit> CastDown(float length) const;
    bool CanJump() const;
    bool IsJeepBelow() const;
    bool IsGrounded() const;
    bool IsRampAhead() const;
    void CheckGround();
    void TouchDown();
    void StartRollAskedInAir();
    void MovePlayerToGround(float destination);
    bool ShouldGlide() const;
    void Glide(float destination);
    void EndGlide();
    void SetForcedLandingSpeed(float speed);
    void PlayLandingAnimation(float destination);
    void PlayRunAnimation();
    void LiftOntoSurface();

    // PlayerControllerOpening.cpp
    void ResetOpening();
    void UpdateOpening();
    /// Returns the way to the stage's mark.
    Vec3 BeginOpeningStage();
    void OnPushComplete();
    void OnRoadEndComplete();
    void OnInitialRotationComplete();
    void PlayRunningBehind();
    void PlayeStartAnimation();

    // PlayerControllerContacts.cpp
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionStay(Collider& other) override;
    void OnCollisionExit(Collider& other) override;
    bool IsExposed() const { return !isInvisible() && !IsFlying() && !IsDyingOrDead(); }
    bool IsInTargetLane() const;
    bool IsChasedOnCarpet() const;
    bool IsTouchingAnother(const Collider& left) const;
    void HitSolid(Collider& other);
    void HitSpeedBump();
    void HitMovingBusTop(Collider& other);
    void HitVehicle(Collider& other, PlayerCollisionResult reason);
    void HitBarricade(Collider& other);
    void HitRoadBlock(Collider& other);
    void HitStumbleBar(Collider& other);
    void GlanceOff(Collider& other);
    void LandOnJeep(Collider& other);
    void LandOnBus(Collider& other);
    void PushBackWhileDying(const Collider& other);
    /// Costs the carpet if there is one, and otherwise the run.
    void Crash(Collider& other, PlayerCollisionResult reason);
    void HitObsctacleOnActiveCarpet(Collider& other);
    void CrashCarpet();
    void StopParticleCollisionEffect();

    // PlayerControllerDeath.cpp
    void Die();
    void PlayDeath();
    void PlayFatherCatchingAnims();
    void OnPlayerDying();
    void DisableNearestObstacle();
    void DisableCollider();
    void ActivateReviveOnHittingMovingVehicle();
    void PlayChaserLiftAnimation();
    void ResumePowerups();
    Routine ResumeSounds();

    // PlayerControllerPowerups.cpp
    void ResetPowerups();
    void UpdatePowerups();
    void UpdateInvisibility();
    void EndInvisibility();
    void UpdateRocketBoost();
    void UpdateHeadstartBoost();
    void Update2xCoinBoost();
    void UpdateMagnet();
    void UpdateScoreBooster();
    void UpdateSuperJump();
    void UpdateFlyingCarpet();
    /// False when the effect was running, and has only been renewed.
    bool StartTimedEffect(runner::TimedEffect& effect, PowerupType type);
    void EndTimedEffect(PowerupType type);
    void PlayPickUpActiveParticle();
    void BeginFlight(PowerupType type);
    void EndFlight();
    void PauseFlyingcarpet();
    void ResumeFlyingCarpet();
    void RemovePowerupEffect(PowerupType type);
    void RemoveAllPowerupEffects();

    // PlayerControllerLook.cpp
    void BindLook(Binder& scene);
    void OnLateUpdate() override;
    static int StoredCharacterId();
    int ValidCharacterId(int characterId) const;
    void SelectCharacter(int characterId);
    void CheckForVIPUser();
    void SetSorrikModel(const std::string& model);
    void ShowInvisible(bool invisible);
    Object& CreateEffect(const engine::Template& effect);
    void DestroySlideEffect();
    void PlayOwnSound(const engine::AudioClip& clip);

    // The heights of the root on each kind of ground.
    float roadHeight = 1.88f;
    float jeepHeight = 3.2f;
    float busHeight = 4.1f;
    float flyingCarpetHeight = 0.3f;
    engine::LayerMask ground, ramp, extraGround;
    Ref<Collider> playerCollider;

    PlayerAction action = PlayerAction::Running;
    float groundHeight = 1.88f;
    /// Where a flight or the carpet is taking the runner.
    float targetHeight = 0;
    int distanceCovered = 0;
    int nextVehicleSpeedUp = 0;
    float lastScoreUpdateTime = 0;
    bool isEasingToStartSpeed = false;
    bool isSuppressSwiping = true;
    bool isInputHooked = false;
    SwipeDetector swipes;
    runner::SpeedRecovery recovery;
    runner::Lanes lanes;
    runner::Jump jump;
    runner::Roll roll;
    runner::Stumbling stumble;
    runner::Glide glide;
    runner::Footing footing;
    runner::Opening opening;
    runner::Death death;

    runner::TimedEffect invisibility, rocket, doubleCoins, magnet, scoreBooster, superJump, carpet;
    /// Its length is in road units.
    runner::TimedEffect headstart;
    int headstartDistanceStart = 0;
    bool isShortInvisible = false;
    bool isHeadStartUsed = false;
    int totalPowerUps = 0;
    /// What was left of the carpet when a rocket took over.
    std::optional<float> pausedCarpetTime;
    /// The camera's, outside a rocket flight.
    engine::LayerMask oldMask = engine::LayerMask::All();

    Ref<Object> figure, blobShadow, shieldEffect, daulyItemEffect, tempSliding;
    std::vector<Ref<Object>> characters;
    std::vector<DynamicMat> dynamicMats;
    Ref<PlayerAnimController> animController;
    int playerOutfitId = 1;
    bool isMewModel = false;
    std::string sorrikNormalMaterial, sorrikGoldenMaterial;
    Ref<engine::ParticleEffect> landingEffect, partialCollision, collisionHit, featheryExplosion, pickUpsActive;
    engine::Template effect_pickPowerup, effect_boost, effect_slide;
    std::map<PowerupType, Ref<EffectParticle>> effects;
    Ref<engine::AudioSource> audioSource;
    engine::AudioClip audioSlide, audioStumble, GameoverAudio;
};

} // namespace game
