#pragma once

#include "engine/animation/ClipPlayer.h"
#include "game/Engine.h"

namespace game {

/// One thing that the runner's model can be shown doing.
class IPlayerAnimState {
public:
    virtual ~IPlayerAnimState() = default;

    /// The clip's name.
    virtual const std::string& Anim() const = 0;
    virtual void StartAnim(float fade = DEFAULT_FADE) = 0;
    /// Stops every clip of the model.
    virtual void StopAnim() = 0;
    virtual void QueueAnim() = 0;
    virtual void UpdateSpeed(float speed) = 0;

    static constexpr float DEFAULT_FADE = 0.1f;
};

/// A state played by the `ClipPlayer` beside it. Markup: `animClip` (the class's own name by default) and `mode`.
class BaseAnim : public Component, public IPlayerAnimState {
public:
    const std::string& Anim() const override { return animClip; }
    void StartAnim(float fade = DEFAULT_FADE) override { anim->CrossFade(animClip, fade); }
    void StopAnim() override { anim->Stop(); }
    void QueueAnim() override { anim->CrossFadeQueued(animClip); }
    void UpdateSpeed(float speed) override { anim->SetSpeed(animClip, speed); }

protected:
    void OnCreate() override;

private:
    void Bind(Binder& scene) override;

    Ref<engine::ClipPlayer> anim;
    std::string animClip;
    engine::WrapMode mode = engine::WrapMode::Once;
};

/// A state paced by the roll time.
class SlideAnim : public BaseAnim {
    void OnCreate() override;
};

namespace anim {

class Idle : public BaseAnim {};
class Run : public BaseAnim {};
class RunHitting : public BaseAnim {};
class RunLookingBack : public BaseAnim {};
class SwitchLeft : public BaseAnim {};
class SwitchRight : public BaseAnim {};

class Jump : public BaseAnim {};
class JumpFrontFlip : public BaseAnim {};
class JumpWithRoll : public BaseAnim {
    void OnCreate() override;
};
class JumpStart : public BaseAnim {};
class JumpMid : public BaseAnim {};
class JumpEnd : public BaseAnim {};
class SuperJumpStart : public BaseAnim {};
class SuperJumpMid : public BaseAnim {};
class SuperJumpEnd : public BaseAnim {};

class SlideMultipleRoll : public SlideAnim {};
class SlideOneRoll : public SlideAnim {};
class SlideSleep : public SlideAnim {};

class SorrikCatch : public BaseAnim {};
class JetPackSwitchLeft : public BaseAnim {};
class JetPackSwitchRight : public BaseAnim {};
class CarpetActive : public BaseAnim {};

class Stumble : public BaseAnim {};
class Die : public BaseAnim {};
class TeacherCatch : public BaseAnim {};

} // namespace anim

} // namespace game
