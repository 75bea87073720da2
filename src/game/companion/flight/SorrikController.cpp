/*
 * Owns the bird's carry of the runner and passes events on to the flights beside it. A carry
 * starts in BeginCarry, which makes the bird a child of the runner and plays the catch; EndCarry
 * unlinks him, lets him climb away and, a second later, hands him back to a help that was held.
 * The flag isSorrikPowerUpActive marks a carry, and the help and the coin swoop check it before
 * they bring him in. Every event is followed only between OnEnable and OnDisable.
 */
#include "game/companion/flight/SorrikController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/assist/SorrikAssistManager.h"
#include "game/companion/flight/SorrikAssistController.h"
#include "game/companion/flight/SorrikCoinCollectionController.h"
#include "game/companion/flight/SorrikCoinCollectionManager.h"
#include "game/companion/flight/SorrikPowerUpController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/chaser/ChaserController.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/shop/vip/SubscriptionController.h"

namespace game {

REGISTER_COMPONENT(SorrikController);

namespace {

// Both are out of the cameras' sight.
constexpr Vec3 START_POSITION{0, 0, -13};
constexpr Vec3 PARKING_POSITION{20, 13, -10};
constexpr float PARKING_TIME = 2;
// The glide to the parking place takes two of these four seconds, so he has arrived before he is
// shown.
constexpr float HIDDEN_TIME = PARKING_TIME + 2;
constexpr float POSITION_REPORT_DELAY = 2;

/// Beyond the runner as the run camera sees him, and up the road: on his way off he never crosses the camera.
constexpr Vec3 LEAVING_POSITION{20, 13, 20};

constexpr float CARRY_SCALE = 0.4f;
/// Hanging, the runner leans forward and his head comes up to the pick-up height: a little ahead of his root and over
/// his head, the bird neither hides his head from the run camera nor hides behind it.
constexpr float CARRY_LEAD = 0.4f;
constexpr float CARRY_LIFT = 0.5f;
constexpr float CATCH_DELAY = 0.02f;
constexpr float CATCH_TIME = 0.005f;
constexpr float RESUME_DELAY = 1;

} // namespace

void SorrikController::Bind(Binder& scene) {
    scene.Sibling(sorrikAnimation);
    scene.Sibling(renderer);
    scene.Sibling(sorrikPowerUpController);
    scene.Sibling(sorrikCoinCollectionController);
    scene.Sibling(sorrikAssistController);
    scene.RequiredValue("normalMaterial", normalMaterial);
    scene.RequiredValue("goldenMaterial", goldenMaterial);
    scene.RequiredValue("sorrikNormalFlyAnimClip", sorrikNormalFlyAnimClip);
    scene.RequiredValue("sorrikCatchAnimClip", sorrikCatchAnimClip);
    scene.RequiredValue("sorrikCatchFlyAnimClip", sorrikCatchFlyAnimClip);
    scene.RequiredValue("sorrikFlyLeftanimClip", sorrikFlyLeftanimClip);
    scene.RequiredValue("sorrikFlyRightAnimClip", sorrikFlyRightAnimClip);
    scene.RequiredValue("sorrikGlideAnimClip", sorrikGlideAnimClip);
    scene.RequiredValue("flyAnimation", animation.flyAnimation);
    scene.RequiredValue("idleAnimation", animation.idleAnimation);
    scene.RequiredValue("glideAnimation", animation.glideAnimation);
    scene.RequiredValue("leftFlyAnimation", animation.leftFlyAnimation);
    scene.RequiredValue("rightFlyAnimation", animation.rightFlyAnimation);
    scene.Value("sorrikPickUpHeight", sorrikPickUpHeight);
    scene.Value("sorrikPic", sorrikPic);
    // The lambda reads sorrikPic when the operation is run, so the same operation begins or ends a
    // carry as the field then says.
    scene.Operation("ActivateSorrikPick", {this, [this] { OnSorrikPowerUpAction(sorrikPic); }});
}

void SorrikController::OnEnable() {
    Listen(true);
    CheckAndSetMaterial();
}

void SorrikController::OnStart() {
    // A second bird destroys itself before it schedules a position report or moves.
    if (GetInstance().Get() != this)
        return GetObject().Destroy();
    PlayAnimation(sorrikGlideAnimClip);
    engine::CallAfter(POSITION_REPORT_DELAY, {this, &SorrikController::SetSorrik});
    UnlinkFromPlayer();
    GetObject().SetPosition(START_POSITION);
}

void SorrikController::Listen(bool listening) {
    // One list serves adding and removing, so the two cannot drift apart. A listener is found
    // again by its owner and method, which must therefore be the same in both calls.
    const auto follow = [&](auto& event, auto* owner, auto method) {
        listening ? event.Add({owner, method}) : event.Remove({owner, method});
    };
    follow(ChaserController::onTargetPositionReach, this, &SorrikController::SorrikStartAnimation);
    follow(PlayerController::OnSorrikPowerUp, this, &SorrikController::OnSorrikPowerUpAction);
    follow(SubscriptionController::onSubscribedDiamondPack, this, &SorrikController::ActivateGoldenSorrik);
    // The flight is the owner of these listeners, but they live as long as this component is
    // enabled, not the flight. A bird without the flight skips them.
    if (auto* swoop = sorrikCoinCollectionController.Get()) {
        follow(SorrikCoinCollectionManager::MoveForward, swoop, &SorrikCoinCollectionController::Activate);
        follow(SorrikCoinCollectionManager::MoveBack, swoop, &SorrikCoinCollectionController::Deactivate);
    }
    if (auto* help = sorrikAssistController.Get()) {
        follow(SorrikAssistManager::OnActivate, help, &SorrikAssistController::Activate);
        follow(SorrikAssistManager::OnDeactivate, help, &SorrikAssistController::Deactivate);
    }
}

void SorrikController::SetSorrik() {
    OnSetSorrikPosition.Raise(GetObject().Position());
}

void SorrikController::CheckAndSetMaterial() {
    UserDetail::Profile().HasGoldenSorrik() ? ActivateGoldenSorrik() : ActivateNormalSorrik();
}

void SorrikController::ActivateNormalSorrik() {
    renderer->SetModel(normalMaterial);
}

void SorrikController::ActivateGoldenSorrik() {
    renderer->SetModel(goldenMaterial);
}

void SorrikController::PlayAnimation(const std::string& clip) {
    Log::Print("<color=red>playeing anim<color> {}", clip);
    sorrikAnimation->Play(clip);
}

void SorrikController::PlayAnimationQueued(const std::string& clip) {
    Log::Print("<color=red>playeing queued anim</color> {}", clip);
    sorrikAnimation->CrossFadeQueued(clip);
}

void SorrikController::PlayWingFlapSound(float volume) {
    // The wings are heard in a carry or a power-up flight; a help or a coin swoop alone stays
    // silent.
    if (_isPowerupActive || isSorrikPowerUpActive)
        AudioManager::Instance()->PlayBirdFlapSound(volume);
}

void SorrikController::SorrikStartAnimation() {
    renderer->SetEnabled(false);
    PlayAnimation(sorrikGlideAnimClip);
    GlideToParking();
    // A repeated call starts the hiding over: with calls at 0 and 3 seconds the bird appears at 7,
    // not at 4.
    engine::CancelCall({this, &SorrikController::Show});
    engine::CallAfter(HIDDEN_TIME, {this, &SorrikController::Show});
}

void SorrikController::Show() {
    renderer->SetEnabled(true);
}

void SorrikController::GlideToParking() {
    engine::tween::MoveLocal(GetObject(), PARKING_POSITION, PARKING_TIME);
}

void SorrikController::OnSorrikPowerUpAction(bool isAction) {
    CheckAndSetMaterial();
    isSorrikPowerUpActive = isAction;
    isAction ? BeginCarry() : EndCarry();
}

void SorrikController::BeginCarry() {
    sorrikAssistController->OnSorrikPowerUp(true);
    // Does nothing unless a help is on. ResumeHelp is the counterpart.
    sorrikAssistController->Pause();
    // A glide or a climb that is still under way would pull the bird off the runner.
    StopMoving();
    // The bird may still be hidden from SorrikStartAnimation, and the runner would seem to hang
    // from nothing.
    Show();
    GetObject().SetRotation(engine::NO_ROTATION);
    GetObject().SetLocalScale(Vec3(CARRY_SCALE));
    StartRoutine(MakePlayerChild());
    StartRoutine(StartCaching());
}

Routine SorrikController::MakePlayerChild() {
    GetObject().SetParent(&GameController::Runner()->GetObject());
    // The bird goes along with the runner at once, but takes his place only when the frame's
    // updates are over.
    co_await engine::EndOfFrame();
    GetObject().SetLocalPosition(HoldingPoint());
}

Routine SorrikController::StartCaching() {
    co_await engine::Seconds(CATCH_DELAY);
    ++_activePowerupCounts;
    PlayAnimation(sorrikCatchAnimClip);
    PlayAnimationQueued(sorrikCatchFlyAnimClip);
    engine::tween::MoveLocal(GetObject(), HoldingPoint(), CATCH_TIME);
}

Vec3 SorrikController::HoldingPoint() const {
    // In the runner's own space: with the default pick-up height of 1 this is (0, 1.5, 0.4).
    return {0, sorrikPickUpHeight + CARRY_LIFT, CARRY_LEAD};
}

void SorrikController::EndCarry() {
    UnlinkFromPlayer();
    // The count is compared before it drops, so the last carry to end sends the bird off. From 2
    // it goes to 1, and he neither changes his clip nor climbs.
    if (_activePowerupCounts-- == 1) {
        PlayAnimation(sorrikNormalFlyAnimClip);
        climb = StartRoutine(LeaveRunner());
    }
    // This falls halfway into the two-second climb, so a held help takes the bird back before he
    // is gone.
    engine::CallAfter(RESUME_DELAY, {this, &SorrikController::ResumeHelp});
}

Routine SorrikController::LeaveRunner() {
    // Along with the runner, who would otherwise leave the bird behind him and fly into it.
    const Vec3 from = GetObject().Position() - GameController::Runner()->Position();
    for (float flown = 0; flown < PARKING_TIME; flown += Time::Delta()) {
        const auto runner = GameController::Runner();
        // The runner can be destroyed during the climb, which then ends where it is.
        if (!runner)
            co_return;
        // Eases in and out: 0.5 seconds into the climb the share is about 0.16, after 1 second
        // 0.5. It blends offsets from the runner, not places on the road, so his speed does not
        // distort the path.
        const float share = glm::smoothstep(0.0f, PARKING_TIME, flown);
        GetObject().SetPosition(runner->Position() + glm::mix(from, LEAVING_POSITION, share));
        co_await engine::NextFrame();
    }
}

void SorrikController::ResumeHelp() {
    // Both are tested after the delay, since within that second the help may have ended or another
    // carry begun.
    if (sorrikAssistController->isSorrikAssistActive && !IsSorrikCachingActive()) {
        // Stopped first, or the climb and the help would both set the bird's position each frame.
        climb.Stop();
        sorrikAssistController->Resume();
    }
}

void SorrikController::ReleaseRunner() {
    _activePowerupCounts = 0;
    // Without a carry the bird does not hang on the runner and is left where he flies.
    if (!std::exchange(isSorrikPowerUpActive, false))
        return;
    // MakePlayerChild or StartCaching may still be waiting, and would later move the bird to the
    // holding point or raise the count that was just cleared. Tweens are stopped too, before he is
    // unlinked and put back at the start.
    StopAllRoutines();
    StopMoving();
    UnlinkFromPlayer();
    GetObject().SetPosition(START_POSITION);
}

void SorrikController::UnlinkFromPlayer() {
    GetObject().SetParent(nullptr);
    SetAngleAndScale();
}

void SorrikController::OnPowerUpAction(bool isAction) {
    // A request to start while the profile has no active Sorrik counts as a request to stop, and
    // goes to Deactivate.
    _isPowerupActive = isAction && UserDetail::Profile().IsSorrikActive();
    _isPowerupActive ? sorrikPowerUpController->Activate() : sorrikPowerUpController->Deactivate();
}

} // namespace game
