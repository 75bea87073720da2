#pragma once

#include "game/core/runner/PlayerAnimStates.h"

#include <typeindex>
#include <unordered_map>

namespace game {

/// Lets the runner animate a character by the class of a state, so that it never names a clip.
class PlayerAnimController : public Component {
public:
    /// Empty when the model has no such state.
    template <class State>
    Ref<BaseAnim> Get() const {
        const auto found = animStates.find(typeid(State));
        return found == animStates.end() ? nullptr : found->second;
    }
    template <class State>
    bool IsPlaying() const {
        return Get<State>() && animator->IsPlaying(Get<State>()->Anim());
    }
    /// In seconds.
    template <class State>
    float Length() const {
        return animator->Length(Get<State>()->Anim());
    }

    // These throw when the model has no such state.
    template <class State>
    PlayerAnimController& StartAnim(float fade = BaseAnim::DEFAULT_FADE) {
        Get<State>()->StartAnim(fade);
        return *this;
    }
    /// Starts the state when the clip now playing ends.
    template <class State>
    void QueueAnim() {
        Get<State>()->QueueAnim();
    }

    /// Starts nothing for a state that the model lacks.
    PlayerAnimController& StartAnim(const Ref<BaseAnim>& state);
    /// The next state started plays from its beginning, even if it is the current one.
    PlayerAnimController& Stop();

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    Ref<engine::ClipPlayer> animator;
    std::unordered_map<std::type_index, Ref<BaseAnim>> animStates;
};

} // namespace game
