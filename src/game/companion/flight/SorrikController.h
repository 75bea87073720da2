#pragma once

#include "game/Engine.h"
#include "game/companion/flight/Sorrik.h"

namespace engine {
class ClipPlayer;
class Model;
class ModelRenderer;
class Tween;
} // namespace engine

namespace game {

class SorrikAssistController;
class SorrikCoinCollectionController;
class SorrikPowerUpController;

/// The clips that the flights play.
struct SorrikAnimation {
    std::string flyAnimation, idleAnimation, glideAnimation, leftFlyAnimation, rightFlyAnimation;
};

/// The bird of the run. It carries the runner itself, and lends its moves to the three flights on its object.
class SorrikController : public Component {
public:
    /// Where the bird stands, two seconds after it has started.
    static inline Event<Vec3> OnSetSorrikPosition;

    static Ref<SorrikController> GetInstance() { return engine::FindSingleton<SorrikController>(); }

    void CheckAndSetMaterial();
    void ActivateNormalSorrik();
    void ActivateGoldenSorrik();
    void PlayAnimation(const std::string& clip);
    void PlayAnimationQueued(const std::string& clip);
    void PlayWingFlapSound(float volume);

    bool IsSorrikCachingActive() const { return isSorrikPowerUpActive; }
    /// Drops a runner who is about to be destroyed, and would take the bird with him.
    void ReleaseRunner();
    /// Starts or ends the power-up flight.
    void OnPowerUpAction(bool isAction);

    // SorrikControllerMoves.cpp
    /// Over the middle lane.
    static Vec3 AheadOfRunner(float height, float lead);
    void PlaceBehindRunner();
    /// Comes in from behind and above, down to his lead.
    engine::Tween& FlyIn();
    /// The same, down to this lead in this time.
    engine::Tween& FlyIn(float lead, float time);
    /// One step of an approach that closes in at this rate a second.
    void EaseTowards(const Vec3& target, float rate = FOLLOW_RATE);
    /// One step of keeping ahead of the runner, whatever the lane.
    void FollowRunner();
    void UpdateSorrikPosition();
    engine::Tween& MoveToLane(SorrikCurrentLane lane, float time = LANE_CHANGE_TIME);
    void MoveMiddle(Action onComplete = {});
    void MoveLeft() { MoveToLane(SorrikCurrentLane::Left); }
    void MoveRight() { MoveToLane(SorrikCurrentLane::Right); }
    void MoveUp();
    /// Climbs out of sight, ever faster.
    void SetBack(float ahead);
    /// Follows the runner, for a frame to each hundredth of `delay`.
    void DelayedExecution(Action callback, float delay) { StartRoutine(DelayedExec(std::move(callback), delay)); }
    void OnDeactivatePowerUpFly();
    void OnDeactivateCoinCollection();

    SorrikAnimation animation;
    SorrikCurrentLane sorrikCurrentLane = SorrikCurrentLane::Middle;

private:
    static constexpr float FOLLOW_RATE = 5;
    static constexpr float LANE_CHANGE_TIME = 0.5f;

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Listen(false); }
    void Listen(bool listening);

    void SetSorrik();
    void SorrikStartAnimation();
    void Show();
    void GlideToParking();
    void OnSorrikPowerUpAction(bool isAction);
    void BeginCarry();
    Routine MakePlayerChild();
    Routine StartCaching();
    /// Where the runner hangs from his feet, from the runner's root.
    Vec3 HoldingPoint() const;
    void EndCarry();
    Routine LeaveRunner();
    void ResumeHelp();
    void UnlinkFromPlayer();

    void SetAngleAndScale();
    void StopMoving();
    Routine MoveBack(float ahead);
    Routine DelayedExec(Action callback, float delay);

    Ref<engine::ClipPlayer> sorrikAnimation;
    std::string sorrikNormalFlyAnimClip, sorrikCatchAnimClip, sorrikCatchFlyAnimClip;
    std::string sorrikFlyLeftanimClip, sorrikFlyRightAnimClip, sorrikGlideAnimClip;
    Ref<engine::ModelRenderer> renderer;
    std::shared_ptr<const engine::Model> normalMaterial, goldenMaterial;
    Ref<SorrikPowerUpController> sorrikPowerUpController;
    Ref<SorrikCoinCollectionController> sorrikCoinCollectionController;
    Ref<SorrikAssistController> sorrikAssistController;
    float sorrikPickUpHeight = 1;
    bool sorrikPic = false;

    /// The runner hangs from the bird.
    bool isSorrikPowerUpActive = false;
    /// The power-up flight is asked for.
    bool _isPowerupActive = false;
    /// Carries begun and not yet ended.
    int _activePowerupCounts = 0;
    RoutineHandle climb;
};

} // namespace game
