#pragma once

#include "engine/animation/ClipPlayer.h"

namespace engine {

/// A state machine over the `ClipPlayer` of its object. Each time it is enabled it starts from its first state, with
/// its parameters cleared.
class Animator : public Component {
public:
    // A parameter that no transition names throws.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }

    /// Goes to a state at once.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return states.at(current).name; }

private:
    struct State {
        std::string name, clip;
    };
    struct Transition {
        /// Any state when empty.
        std::string from;
        std::string to;
        std::string when, unless, trigger;
        bool atEnd = false;
        float fade = 0.15f;
    };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ReadTransition(Binder& record);
    std::size_t IndexOf(std::string_view state) const;
    bool IsDue(const Transition& transition) const;
    void Enter(std::size_t state, float fade);

    Ref<ClipPlayer> player;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::map<std::string, bool, std::less<>> parameters;
    std::size_t current = 0;
    bool entered = false;
};

} // namespace engine
