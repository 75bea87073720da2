/*
 * Plays named clips as a list of weighted tracks, the current one last, and hands their blend to
 * the renderer as its poser. Starting a clip puts its track at the end; each late update then
 * moves the times on, shifts weight towards the last track, starts a queued clip if the current
 * one is over, and raises the events that were passed. Tracks and queue point into the clip map,
 * whose nodes stay put as clips are added.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/render/Pose.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

// A stopped track below this weight is dropped before the fade is complete.
constexpr float FAINTEST_WEIGHT = 0.001f;

bool Repeats(WrapMode wrap) {
    return wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
}

/// Where in the clip a running time falls.
float Wrapped(float time, float length, WrapMode wrap) {
    if (!Repeats(wrap) || length <= 0)
        return time;
    // PingPong folds a period of twice the length: with length 2, time 3 gives 2 - |3 - 2| = 1, on
    // the way back.
    return wrap == WrapMode::Loop ? glm::mod(time, length) : length - std::abs(glm::mod(time, 2 * length) - length);
}

/// Whether `mark`, which comes again every `period` unless that is 0, lies in (from, to].
bool Passes(float from, float to, float mark, float period) {
    if (period <= 0)
        return from < mark && mark <= to;
    // Counts the marks behind each time. With mark 0.5 and period 2, going from 2.4 to 2.6 gives
    // floor(0.95) = 0 and floor(1.05) = 1, so the mark at 2.5 was passed.
    return std::floor((from - mark) / period) < std::floor((to - mark) / period);
}

} // namespace

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Bind(Binder& scene) {
    // Found before the clips are read, since their names are checked against its model.
    renderer = GetComponent<ModelRenderer>();
    if (!renderer)
        scene.OptionalField("renderer", renderer);
    if (renderer)
        renderer->SetPoser(this);
    scene.Value("timeline", timeline);
    // Must come before the clip records, which copy it as their own default.
    scene.Value("wrap", defaultWrap);
    scene.Records("clip", [this](Binder& record) { ReadClip(record); });
    if (scene.Value("play", firstClip) && GetModel() && !HasClip(firstClip))
        scene.Fail(fmt::format("{} has no clip \"{}\"", GetModel()->origin, firstClip));
}

void ClipPlayer::ReadClip(Binder& record) {
    std::string name;
    record.RequiredValue("name", name);
    // A second record of the same name replaces the first.
    Clip& clip = clips[name] = {.name = name, .source = name, .wrap = defaultWrap};
    record.Value("source", clip.source);
    record.Value("speed", clip.speed);
    record.Value("wrap", clip.wrap);
    // A clip with a length of its own needs no counterpart in the model.
    if (!record.Value("length", clip.length) && GetModel() && !GetModel()->FindClip(clip.source))
        record.Fail(fmt::format("{} has no clip \"{}\"", GetModel()->origin, clip.source));
    record.Records("event", [&](Binder& entry) {
        ClipEvent& event = clip.events.emplace_back();
        entry.Value("time", event.time);
        entry.Handlers("call", event.handlers);
    });
}

void ClipPlayer::OnCreate() {
    // Looks again for a renderer that was not there yet when the scene was bound.
    if (!renderer)
        renderer = GetComponent<ModelRenderer>();
    if (renderer)
        renderer->SetPoser(this);
}

void ClipPlayer::OnEnable() {
    if (!firstClip.empty() && !IsPlaying())
        Play(firstClip);
}

const Model* ClipPlayer::GetModel() const {
    return renderer ? renderer->GetModel().get() : nullptr;
}

bool ClipPlayer::HasClip(std::string_view clip) const {
    return clips.contains(clip) || (GetModel() && GetModel()->FindClip(clip));
}

ClipPlayer::Clip& ClipPlayer::Find(std::string_view name) const {
    if (const auto found = clips.find(name); found != clips.end())
        return found->second;
    if (!HasClip(name))
        throw std::invalid_argument(fmt::format("\"{}\" has no clip \"{}\"", GetObject().Name(), name));
    const std::string key(name);
    // A model clip without a record gets an entry on first use, so that its speed and wrap mode
    // can be changed like those of the others.
    return clips[key] = {.name = key, .source = key, .wrap = defaultWrap};
}

float ClipPlayer::LengthOf(const Clip& clip) const {
    // A length from the markup wins over the model's; without a model the clip's own length
    // stands, even if it is 0.
    return clip.length > 0 || !GetModel() ? clip.length : GetModel()->Clip(clip.source).length;
}

void ClipPlayer::CrossFade(std::string_view clip, float seconds) {
    Start(Find(clip), seconds);
    queue.clear();
}

void ClipPlayer::CrossFadeQueued(std::string_view clip, float seconds) {
    if (CurrentClip().empty())
        CrossFade(clip, seconds);
    else
        queue.push_back({&Find(clip), seconds});
}

void ClipPlayer::Start(Clip& clip, float fade) {
    const auto running =
        std::ranges::find_if(tracks, [&](const Track& track) { return track.clip == &clip && track.playing; });
    // A clip that is not running gets a new track at weight 0. A running one that repeats, or is
    // current already, moves to the end with its time and weight kept, so it blends back in
    // without a jump.
    if (running == tracks.end()) {
        tracks.push_back({&clip});
    } else if (Repeats(clip.wrap) || running + 1 == tracks.end()) {
        std::rotate(running, running + 1, tracks.end());
    } else {
        // A one-off that was already fading out is wanted afresh, as in two quick lane changes.
        running->playing = false;
        tracks.push_back({&clip});
    }
    // A clip played backwards starts from its end; at time 0 it would be over at once.
    if (Track& current = tracks.back(); clip.speed < 0 && current.time == 0)
        current.time = LengthOf(clip);
    fadeTime = fade;
    // Settles the weights right away: with no fade time, or no other track, the new one takes full
    // weight and the rest are dropped.
    Fade(0);
}

void ClipPlayer::Stop() {
    for (Track& track : tracks)
        track.playing = false;
    queue.clear();
}

void ClipPlayer::Stop(std::string_view clip) {
    const Clip* stopped = &Find(clip);
    for (Track& track : tracks)
        track.playing &= track.clip != stopped;
    std::erase_if(queue, [&](const Queued& queued) { return queued.clip == stopped; });
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(tracks, &Track::playing);
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    const Clip* wanted = &Find(clip);
    return std::ranges::any_of(tracks, [&](const Track& track) { return track.playing && track.clip == wanted; });
}

std::string_view ClipPlayer::CurrentClip() const {
    return !tracks.empty() && tracks.back().playing ? tracks.back().clip->name : std::string_view();
}

float ClipPlayer::ClipTime(std::string_view clip) const {
    const Clip* wanted = &Find(clip);
    for (const Track& track : tracks)
        if (track.playing && track.clip == wanted)
            return track.time;
    return 0;
}

void ClipPlayer::SetClipTime(std::string_view clip, float seconds) {
    const Clip* wanted = &Find(clip);
    for (Track& track : tracks)
        if (track.playing && track.clip == wanted)
            track.time = seconds;
}

void ClipPlayer::OnLateUpdate() {
    const float delta = Time::Delta(timeline);
    if (tracks.empty() || delta == 0)
        return;
    std::vector<const ClipEvent*> due;
    bool currentIsOver = false;
    // Each round overwrites the flag, so what remains is the answer for the last track, the
    // current one. A stopped track is not advanced and counts as over.
    for (Track& track : tracks)
        currentIsOver = !track.playing || Advance(track, delta, due);
    Fade(delta);

    if (currentIsOver && !queue.empty()) {
        const Queued next = queue.front();
        queue.pop_front();
        Start(*next.clip, next.fade);
    }
    // Last, since a handler may start or stop clips.
    for (const ClipEvent* event : due)
        event->handlers.Raise();
}

/// Returns whether the clip, or a round of it, came to its end.
bool ClipPlayer::Advance(Track& track, float delta, std::vector<const ClipEvent*>& due) const {
    const Clip& clip = *track.clip;
    const float length = LengthOf(clip);
    const float period = Repeats(clip.wrap) ? length : 0;
    const float from = track.time;
    track.time += delta * clip.speed;

    for (const ClipEvent& event : clip.events) {
        // An event without a time holds the largest float, which this brings down to the clip's
        // end.
        const float mark = std::min(event.time, length);
        // The interval leaves out its start, so a mark at 0 needs the second test to be raised
        // when the clip sets off.
        if (Passes(from, track.time, mark, period) || (mark == 0 && from == 0 && track.time > 0))
            due.push_back(&event);
    }
    // A round ends when the count of whole lengths changes: with length 2, going from 1.9 to 2.1
    // takes it from 0 to 1. The track plays on, and a queued clip may start here. Without a
    // length, every update ends a round.
    if (Repeats(clip.wrap))
        return period == 0 || std::floor(from / period) != std::floor(track.time / period);

    const bool over = clip.speed < 0 ? track.time <= 0 : track.time >= length;
    // ClampForever reports its end, which lets the queue move on, yet stays marked as playing.
    track.playing = !over || clip.wrap == WrapMode::ClampForever;
    return over;
}

void ClipPlayer::Fade(float delta) {
    Track& current = tracks.back();
    const float othersBefore = 1 - current.weight;
    current.weight = fadeTime > 0 && tracks.size() > 1 ? std::min(current.weight + delta / fadeTime, 1.0f) : 1;
    if (current.weight == 1) {
        tracks.erase(tracks.begin(), tracks.end() - 1);
        return;
    }
    // Scales the other tracks so that the weights keep their sum. When the current one goes from
    // 0.25 to 0.5, the others are multiplied by 0.5 / 0.75, and 0.75 becomes 0.5. A current weight
    // of 1 has returned above, so the divisor is not 0.
    for (Track& other : std::span(tracks).first(tracks.size() - 1))
        other.weight *= (1 - current.weight) / othersBefore;
    const auto spent = [](const Track& track) { return !track.playing && track.weight < FAINTEST_WEIGHT; };
    tracks.erase(std::remove_if(tracks.begin(), tracks.end() - 1, spent), tracks.end() - 1);
}

void ClipPlayer::ApplyTo(Pose& pose) const {
    // Stopped tracks still add the pose at which they halted. A clip that is a mere timer has no
    // ModelClip and adds nothing.
    for (const Track& track : tracks)
        if (const ModelClip* source = GetModel()->FindClip(track.clip->source))
            pose.Add(*source, Wrapped(track.time, source->length, track.clip->wrap), track.weight);
}

} // namespace engine
