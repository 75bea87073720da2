#pragma once

#include "game/Engine.h"
#include "game/core/chaser/ChaserMargin.h"
#include "game/core/flow/PlayerEventType.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class PlayerController;

/// The bird seller who runs after the runner. A stumble brings him close, and a second one before he has dropped
/// back is a catch.
class ChaserController : public Component {
public:
    enum class ChaserAction { Running, Jumping, Sliding, CaughtPlayer, Idle };

    /// The player has tapped to start.
    static inline Event<> onTargetPositionReach;
    static inline Event<> onFatherCatchingAnimationCompleted;

    /// Back to his stall, for the menu.
    void Reset();
    void StopAnimation();
    void Resurrect();
    void MoveFather() { onTargetPositionReach.Raise(); }
    void MoveFatherLittleBack();
    void OnCarpetHitSides();
    void CatchingAnimationCompleted();

    bool IsChaserBehind() const { return margin.IsRightBehind(); }
    /// In road cells.
    float chaserDistanceBehind() const { return margin.Distance(); }
    ChaserAction currentAction() const { return action; }

    // Entrances and props that the present opening does without.
    Routine Move();
    void Duck();
    void OnDestinationReach();
    void DisableRope();

    /// He holds the dead runner, until the catch clip ends.
    bool playerCatch = false;
    /// The catch clip is still to start.
    bool canFatherCatchingAnimBePlayed = false;
    bool isDestinationReached = false;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void ConfigureAnimations();
    void PlayBirdSellingAAnimation();
    void PlayShockAnimation();
    void PlayRandomRun();
    void PlayRunAnimation();
    void RestartJumpClip();
    Routine DestinationAnimation();

    void FollowOpening(const PlayerController& runner);
    void MakechaserInitialTunnelMovement();
    void RunTo(const Object& mark, float seconds);
    void ChangeFatherRotation();
    void Follow(const PlayerController& runner);
    void WalkIn(const PlayerController& runner);
    Vec3 PlaceBehind(const PlayerController& runner) const;
    /// Returns his height above where the hop began.
    float AdvanceHop();
    void CatchPlayer(PlayerController& runner);

    void PlayerEvent(PlayerEventType type, PlayerController& runner);
    void Jump();
    void JumpOnPlayerSlide();
    void StopJump();
    void MoveFatherBehind();
    void IncreaseFatherSonDistance() { margin.FallBack(); }

    Ref<engine::ClipPlayer> animation;
    Ref<Object> chaserStick;
    std::vector<std::string> clipsRun, clipsJump, clipsDuck, clipsDadHitting;
    std::string introHit, birdSellingAnimation, chaserShockAnimation;

    ChaserMargin margin;
    ChaserAction action = ChaserAction::Idle;
    bool isChaserRotating = false;
    bool isInitialRotation = false;
    bool isJumping = false;
    bool isDucking = false;
    bool jumpOnPlayerSlide = false;
    float hopTime = 0;
    float jumpStartPosY = 0;
};

} // namespace game
