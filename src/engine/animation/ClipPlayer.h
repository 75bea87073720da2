#pragma once

#include "engine/render/ModelRenderer.h"
#include "engine/time/Time.h"

#include <deque>
#include <list>
#include <map>

namespace engine {

/// After its end a `Once` clip no longer counts as playing, while a `ClampForever` one does. Both keep the last pose.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

/// Plays the clips of a model by name. A name that neither the model nor the markup has throws.
class ClipPlayer : public Poser {
public:
    static constexpr float DEFAULT_FADE = 0.3f;

    // Each of these two empties the queue, and leaves the clip running if it is the current one already.
    void Play(std::string_view clip) { CrossFade(clip, 0); }
    void CrossFade(std::string_view clip, float seconds = DEFAULT_FADE);
    // After the current clip, or the current round of a looping one; at once if nothing is playing.
    void PlayQueued(std::string_view clip) { CrossFadeQueued(clip, 0); }
    void CrossFadeQueued(std::string_view clip, float seconds = DEFAULT_FADE);
    // The pose stays as it is, and the clip starts over when it is next played.
    void Stop();
    void Stop(std::string_view clip);

    bool HasClip(std::string_view clip) const;
    bool IsPlaying() const;
    /// Also while it fades out.
    bool IsPlaying(std::string_view clip) const;
    /// The clip started last; empty once it has ended.
    std::string_view CurrentClip() const;

    /// In seconds at speed 1.
    float Length(std::string_view clip) const { return LengthOf(Find(clip)); }
    float Speed(std::string_view clip) const { return Find(clip).speed; }
    void SetSpeed(std::string_view clip, float speed) { Find(clip).speed = speed; }
    WrapMode GetWrapMode(std::string_view clip) const { return Find(clip).wrap; }
    void SetWrapMode(std::string_view clip, WrapMode wrap) { Find(clip).wrap = wrap; }
    /// Seconds into the clip, counting on through loops; 0 when it is not playing.
    float ClipTime(std::string_view clip) const;
    /// Does nothing to a clip that is not playing.
    void SetClipTime(std::string_view clip, float seconds);

    void ApplyTo(Pose& pose) const override;

private:
    struct ClipEvent {
        /// The clip's end unless given.
        float time = std::numeric_limits<float>::max();
        Event<> handlers;
    };
    struct Clip {
        std::string name;
        /// The model's name for it.
        std::string source;
        /// Only for a clip that is a mere timer, with no model behind it.
        float length = 0;
        float speed = 1;
        WrapMode wrap = WrapMode::Once;
        std::list<ClipEvent> events;
    };
    /// One playing of a clip. A stopped one still lends its last pose until it has faded out.
    struct Track {
        Clip* clip;
        float time = 0;
        float weight = 0;
        bool playing = true;
    };
    struct Queued {
        Clip* clip;
        float fade;
    };

    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;
    /// Before the game's late updates, which may ask where a joint is.
    int UpdateOrder() const override { return -1000; }

    void ReadClip(Binder& record);
    const Model* GetModel() const;
    Clip& Find(std::string_view name) const;
    float LengthOf(const Clip& clip) const;
    void Start(Clip& clip, float fade);
    bool Advance(Track& track, float delta, std::vector<const ClipEvent*>& due) const;
    void Fade(float delta);

    Ref<ModelRenderer> renderer;
    Timeline timeline = Timeline::Game;
    std::string firstClip;
    WrapMode defaultWrap = WrapMode::Once;
    /// The model's clips join on first use.
    mutable std::map<std::string, Clip, std::less<>> clips;
    /// The current one is last.
    std::vector<Track> tracks;
    std::deque<Queued> queue;
    float fadeTime = 0;
};

} // namespace engine
