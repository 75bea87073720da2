/*
 * Runs a state machine read from the scene, in which entering a state starts a clip on the sibling
 * ClipPlayer. An update takes at most one transition: the first, in the order they were read,
 * whose conditions all hold. Game code steers it through named bools; a trigger is a bool that is
 * cleared by the transition taken.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Bind(Binder& scene) {
    scene.Sibling(player);
    scene.Records("state", [this](Binder& record) {
        State& state = states.emplace_back();
        record.RequiredValue("name", state.name);
        if (!record.Value("clip", state.clip))
            state.clip = state.name;
    });
    if (states.empty())
        scene.Fail("an Animator needs a state");
    // Read after the states, because each transition is checked against them.
    scene.Records("transition", [this](Binder& record) { ReadTransition(record); });
}

void Animator::ReadTransition(Binder& record) {
    Transition& transition = transitions.emplace_back();
    record.Value("from", transition.from);
    record.RequiredValue("to", transition.to);
    record.Value("when", transition.when);
    record.Value("unless", transition.unless);
    record.Value("trigger", transition.trigger);
    record.Value("atEnd", transition.atEnd);
    record.Value("fade", transition.fade);
    for (const std::string& state : {transition.from, transition.to})
        if (!state.empty() && IndexOf(state) == states.size())
            record.Fail(fmt::format("there is no state \"{}\"", state));
    // This is where parameters come into being, all false, so a name used by several transitions
    // is one shared flag.
    for (const std::string& parameter : {transition.when, transition.unless, transition.trigger})
        if (!parameter.empty())
            parameters.emplace(parameter, false);
}

std::size_t Animator::IndexOf(std::string_view state) const {
    // Gives states.size() for an unknown name, which callers test for.
    return std::ranges::find(states, state, &State::name) - states.begin();
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    if (found == parameters.end())
        throw std::invalid_argument(fmt::format("\"{}\" has no parameter \"{}\"", GetObject().Name(), parameter));
    return found->second;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // GetBool throws for an unknown name, so the lookup below it is sure to succeed.
    if (GetBool(parameter) != value)
        parameters.find(parameter)->second = value;
}

void Animator::Play(std::string_view state) {
    if (IndexOf(state) == states.size())
        throw std::invalid_argument(fmt::format("\"{}\" has no state \"{}\"", GetObject().Name(), state));
    Enter(IndexOf(state), 0);
}

void Animator::OnEnable() {
    if (!entered)
        Enter(0, 0);
}

void Animator::OnDisable() {
    entered = false;
    for (auto& [name, value] : parameters)
        value = false;
}

void Animator::OnUpdate() {
    const auto due = std::ranges::find_if(transitions, [this](const Transition& next) { return IsDue(next); });
    if (due == transitions.end())
        return;
    // Cleared before entering, so that one SetTrigger causes one transition. Triggers of
    // transitions that were not taken stay set.
    if (!due->trigger.empty())
        ResetTrigger(due->trigger);
    Enter(IndexOf(due->to), due->fade);
}

bool Animator::IsDue(const Transition& transition) const {
    const State& state = states[current];
    // Only a trigger leads from "any state" back into the current one: a bool would do so in every step.
    const bool applies = transition.from.empty() ? transition.to != state.name || !transition.trigger.empty()
                                                 : transition.from == state.name;
    const auto is = [this](const std::string& name, bool value) { return name.empty() || GetBool(name) == value; };
    if (!applies || !is(transition.when, true) || !is(transition.unless, false) || !is(transition.trigger, true))
        return false;
    // With atEnd, a Once clip is over when it stops playing, but a ClampForever clip plays on, so
    // its time is compared too. A looping clip's time is not wrapped: one of 2 seconds is due from
    // 2.0 on, after its first round.
    return !transition.atEnd || !player->IsPlaying(state.clip) ||
           player->ClipTime(state.clip) >= player->Length(state.clip);
}

void Animator::Enter(std::size_t state, float fade) {
    current = state;
    entered = true;
    // CrossFade alone would let a clip that is already running carry on. Stopping it first makes a
    // state that is entered again start its clip from the beginning.
    player->Stop(states[state].clip);
    player->CrossFade(states[state].clip, fade);
}

} // namespace engine
