/*
 * Registers the animation states as components and ties each to the clip it plays: Bind settles
 * the clip's name and OnCreate then applies the wrap mode to it.
 */
#include "game/core/runner/PlayerAnimStates.h"

#include "engine/scene/Binder.h"
#include "game/core/common/GlobalSettings.h"

namespace game {

namespace anim {
namespace {

template <class... States>
bool RegisterStates() {
    // The fold stops at the first registration that returns false.
    return (engine::RegisterComponent<States>(engine::TypeName(typeid(States))) && ...);
}

const bool statesRegistered =
    RegisterStates<Idle, Run, RunHitting, RunLookingBack, SwitchLeft, SwitchRight, Jump, JumpFrontFlip, JumpWithRoll,
                   JumpStart, JumpMid, JumpEnd, SuperJumpStart, SuperJumpMid, SuperJumpEnd, SlideMultipleRoll,
                   SlideOneRoll, SlideSleep, SorrikCatch, JetPackSwitchLeft, JetPackSwitchRight, CarpetActive, Stumble,
                   Die, TeacherCatch>();

} // namespace
} // namespace anim

void BaseAnim::Bind(Binder& scene) {
    // Set before markup is read, so that the class name stands as the default. By now the object
    // is fully built, and typeid names the derived class.
    animClip = engine::TypeName(typeid(*this));
    scene.Value("animClip", animClip);
    scene.Value("mode", mode);
    scene.Sibling(anim);
}

void BaseAnim::OnCreate() {
    try {
        anim->SetWrapMode(animClip, mode);
    } catch (const std::exception&) {
        engine::log::Error("[BaseAnim] ::: Found some issue in {}", engine::TypeName(typeid(*this)));
        throw;
    }
}

void SlideAnim::OnCreate() {
    // An override must call this itself, or the wrap mode is not applied.
    BaseAnim::OnCreate();
    UpdateSpeed(GlobalSettings::GetInstance()->playerDuckTime);
}

void anim::JumpWithRoll::OnCreate() {
    BaseAnim::OnCreate();
    UpdateSpeed(GlobalSettings::GetInstance()->playerJumpTime);
}

} // namespace game
