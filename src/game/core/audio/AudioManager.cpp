/*
 * Plays the game's sounds and music through separate sources, so that each kind can be stopped or
 * turned down by itself. Two stored settings, sound and music, are read whenever something is to
 * play. Most effects pass through playSounds, while loops, music and voice-overs replace the clip
 * of their own source. A voice-over lowers other sources, and a delayed call brings them back,
 * partly to the volumes that OnStart remembered.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/base/Random.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/Singleton.h"
#include "game/track/cities/GameplayRoadTheme.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(AudioManager);

namespace {

constexpr float VOICE_VOLUME_UNDER_LOOP = 0.5f;
constexpr float FEED_TO_ACTIVATION_TIME = 1;

// Doesn't look at the settings; the callers check sound or music first.
void PlayClip(engine::AudioSource& source, const AudioClip& clip, float volume) {
    source.clip = clip;
    source.volume = volume;
    source.Play();
}

/// With the sound off, silences the source instead.
void PlayEffect(engine::AudioSource& source, const AudioClip& clip) {
    if (AudioManager::IsSoundOn())
        source.PlayOneShot(clip);
    else
        source.Stop();
}

// Turning the sound off also ends a loop already playing, once this is next called. Whether the
// clip repeats is up to the source.
void PlayLoop(engine::AudioSource& source, const AudioClip& clip, float volume) {
    if (AudioManager::IsSoundOn())
        PlayClip(source, clip, volume);
    else
        source.Stop();
}

} // namespace

bool AudioManager::IsSoundOn() {
    // A missing key counts as on. The value is read anew each time, so a changed setting applies
    // from the next sound.
    return engine::Preferences::GetInt(Sound_State, ON) == ON;
}

bool AudioManager::IsMusicOn() {
    return engine::Preferences::GetInt(Music_State, ON) == ON;
}

// The quoted names must match those in the scene letter for letter, so rename both together.
void AudioManager::Bind(Binder& scene) {
    scene.Field("bgMusicSource", bgMusicSource);
    scene.Field("soundsSource", soundsSource);
    scene.Field("CollisionSource", CollisionSource);
    scene.Field("walkSoundSource", walkSoundSource);
    scene.Field("coinSoundSource", coinSoundSource);
    scene.Field("voiceSoundSource", voiceSoundSource);
    scene.Field("inGameBgFlyingTunneSource", inGameBgFlyingTunneSource);
    scene.Field("splahScreenSource", splahScreenSource);
    scene.Field("wingFlapSource", wingFlapSource);

    scene.RequiredValue("bgGameplayMusic", bgGameplayMusic);
    scene.RequiredValue("bgRiyadhGameplayMusic", bgRiyadhGameplayMusic);
    scene.RequiredValue("bgMainMenuMusic", bgMainMenuMusic);
    scene.RequiredValue("bgSplashScreenMusic", bgSplashScreenMusic);
    scene.RequiredValue("allDailyItemCollection", allDailyItemCollection);
    scene.RequiredValue("beshtShield", beshtShield);
    scene.RequiredValue("coinMagnet", coinMagnet);
    scene.RequiredValue("liveCollect", liveCollect);
    scene.RequiredValue("lampCollect", lampCollect);
    scene.RequiredValue("scoreBooster", scoreBooster);
    scene.RequiredValue("superJump", superJump);
    scene.RequiredValue("collectDailyItem", collectDailyItem);
    scene.RequiredValue("doubleCoinItem", doubleCoinItem);
    scene.RequiredValue("flyingSandlePickUp", flyingSandlePickUp);
    scene.RequiredValue("rewardCollect", rewardCollect);
    scene.RequiredValue("slide", slide);
    scene.RequiredValue("singleCoin", singleCoin);
    scene.RequiredValue("doubleCoin", doubleCoin);
    scene.RequiredValue("rollDown", rollDown);
    scene.RequiredValue("footStep", footStep);
    scene.RequiredValue("flyingSandleLand", flyingSandleLand);
    scene.RequiredValue("shopTap", shopTap);
    scene.RequiredValue("roadBloack", roadBloack);
    scene.RequiredValue("allButtonPressed", allButtonPressed);
    scene.RequiredValue("backButton", backButton);
    scene.RequiredValue("newHighScore", newHighScore);
    scene.RequiredValue("newHighSCoreInGamePlay", newHighSCoreInGamePlay);
    scene.RequiredValue("jump", jump);
    scene.RequiredValue("flip", flip);
    scene.RequiredValue("sideFlip", sideFlip);
    scene.RequiredValue("laneSwitch", laneSwitch);
    scene.RequiredValue("laneSwithFailEnd", laneSwithFailEnd);
    scene.RequiredValue("laneSwitchFailBusCollider", laneSwitchFailBusCollider);
    scene.RequiredValue("laneSwitchFailLastMovement", laneSwitchFailLastMovement);
    scene.RequiredValue("speedBumpCollision", speedBumpCollision);
    scene.RequiredValue("playerHurt", playerHurt);
    scene.RequiredValue("tapPlay", tapPlay);
    scene.RequiredValue("flyingSound", flyingSound);
    scene.RequiredValue("tunnelsound", tunnelsound);
    scene.RequiredValue("barricadeSound", barricadeSound);
    scene.RequiredValue("movingVehicleCollision", movingVehicleCollision);
    scene.RequiredValue("resumeTimer", resumeTimer);
    scene.RequiredValue("feedSorrik", feedSorrik);
    scene.RequiredValue("sorrikActivated", sorrikActivated);
    scene.RequiredValue("carpetActivated", carpetActivated);
    scene.RequiredValue("carpetDeactivated", carpetDeactivated);
    scene.RequiredValue("birdFlap", birdFlap);
    scene.RequiredValue("getBackToSchoolArabic", getBackToSchoolArabic);
    scene.RequiredValue("getBackToSchoolEnglish", getBackToSchoolEnglish);
    scene.RequiredValue("partialCollisionSoundEnglish", partialCollisionSound.english);
    scene.RequiredValue("partialCollisionSoundArabic", partialCollisionSound.arabic);
    scene.RequiredValue("teacherCaughtKidSoundEnglish", teacherCaughtKidSound.english);
    scene.RequiredValue("teacherCaughtKidSoundArabic", teacherCaughtKidSound.arabic);
    scene.RequiredValue("kidStartRunningSoundEnglish", kidStartRunningSound.english);
    scene.RequiredValue("kidStartRunningSoundArabic", kidStartRunningSound.arabic);
}

void AudioManager::OnCreate() {
    DestroyIfDuplicate(*this);
    // Writes only keys that are absent, so the player's earlier choice survives each launch, even
    // when a duplicate manager runs through here.
    for (const char* key : {Sound_State, Music_State})
        if (!engine::Preferences::HasKey(key))
            engine::Preferences::SetInt(key, ON);
}

void AudioManager::OnStart() {
    PlaySplashScreensound(bgSplashScreenMusic, splashScreenVolume);
    // These are the volumes that a voice-over is undone to. They must be taken before the first
    // one, or the lowered values would be remembered.
    walkSoundVolume = walkSoundSource->volume;
    coinVolume = coinSoundSource->volume;
    inGameMusicVolume = inGameBgFlyingTunneSource->volume;
}

// Takes a pointer to a member, so callers can name a clip without holding the manager. Without a
// manager nothing plays.
void AudioManager::Play(AudioClip AudioManager::*clip) {
    if (const auto audio = Instance())
        audio->playSounds((*audio).*clip);
}

void AudioManager::playSounds(const AudioClip& clip) {
    const bool isButton = clip == allButtonPressed || clip == backButton;
    // A button also ends the in-game loop, but only with the sound on. Buttons are told by their
    // clip, so an effect that shares the clip would count as one too.
    if (isButton && IsSoundOn())
        StopInGameBgFlyingTunnel();
    soundsSource->volume = isButton ? UiSoundVolume : otherGameplaySound;
    PlayEffect(*soundsSource, clip);
}

// Has a source of its own, so stopping soundsSource, as PlayKidCaughtByTeacherSound does, leaves a
// collision sound alone.
void AudioManager::playCollisionSounds(const AudioClip& clip) {
    CollisionSource->volume = otherGameplaySound;
    PlayEffect(*CollisionSource, clip);
}

void AudioManager::PlayCoinSound(const AudioClip& clip) {
    PlayEffect(*coinSoundSource, clip);
}

void AudioManager::PlayWalkSound() {
    // Passes the source's present volume back, so steps that start during a voice-over stay
    // lowered.
    PlayLoop(*walkSoundSource, footStep, walkSoundSource->volume);
}

void AudioManager::StopWalkSound() {
    walkSoundSource->Stop();
}

void AudioManager::PlayBirdFlapSound(float volume) {
    PlayLoop(*wingFlapSource, birdFlap, volume);
}

void AudioManager::StopWingFlapSound() {
    wingFlapSource->Stop();
}

void AudioManager::PlayInGameBgFlyingTunnel(const AudioClip& clip) {
    // Holds until the next PlayVoiceSound, which sets the volume to 1 again. It is set even with
    // the sound off.
    voiceSoundSource->volume = VOICE_VOLUME_UNDER_LOOP;
    if (IsSoundOn())
        PlayClip(*inGameBgFlyingTunneSource, clip, inGameBgFlyingTunneSource->volume);
}

void AudioManager::StopInGameBgFlyingTunnel() {
    inGameBgFlyingTunneSource->Stop();
}

// Collision, wing, voice and music sources are left running.
void AudioManager::StopGamePlaySound() {
    for (const auto& source : {walkSoundSource, coinSoundSource, inGameBgFlyingTunneSource, soundsSource})
        source->Stop();
}

void AudioManager::PlayActivateSorrikSound() {
    playSounds(feedSorrik);
    // The setting is checked again when the second sound is due, so turning the sound off within
    // that second keeps it silent.
    engine::CallAfter(FEED_TO_ACTIVATION_TIME, {this, [this] { playSounds(sorrikActivated); }});
}

void AudioManager::PlayBgMusic(const AudioClip& clip, float volume) {
    if (!IsMusicOn()) {
        StopBGSound();
        return;
    }
    // The splash music has its own source and would otherwise play on under the new track.
    splahScreenSource->Stop();
    PlayClip(*bgMusicSource, clip, volume);
}

void AudioManager::PlayGameplayMusic(float volume) {
    // Without a stored city the value is 1. Only Riyadh has its own track; any other value gets
    // the common one.
    const auto city = GameplayRoadTheme{engine::Preferences::GetInt(GameConstants::PreferenceKey::Environment, 1)};
    PlayBgMusic(city == GameplayRoadTheme::Riyadh ? bgRiyadhGameplayMusic : bgGameplayMusic, volume);
}

void AudioManager::PlaySplashScreensound(const AudioClip& clip, float volume) {
    if (IsMusicOn())
        PlayClip(*splahScreenSource, clip, volume);
}

void AudioManager::ReduceBgMusicVolume(float volume) {
    bgMusicSource->volume = volume;
}

void AudioManager::PauseBGMusic() {
    bgMusicSource->Pause();
}

void AudioManager::ResumeBGMuic() {
    if (!IsMusicOn())
        return;
    bgMusicSource->Resume();
    // Resuming does nothing for music that was stopped rather than paused, for instance while the
    // setting was off. The clip then starts with Play, provided one was ever set.
    if (!bgMusicSource->IsPlaying() && bgMusicSource->clip)
        bgMusicSource->Play();
}

void AudioManager::StopBGSound() {
    bgMusicSource->Stop();
}

// Plays the line at full volume and turns down the music, steps, coins and in-game loop for its
// length. With the sound off no volume is touched.
void AudioManager::PlayVoiceSound(const AudioClip& clip) {
    if (!IsSoundOn())
        return;
    PlayClip(*voiceSoundSource, clip, 1);
    for (const auto& source : {bgMusicSource, walkSoundSource, coinSoundSource, inGameBgFlyingTunneSource})
        source->volume = reduingVolumeForVoiceOver;
    // Drops the reset of an earlier line. If a second line starts 1 s into one of 3 s, that reset
    // would otherwise raise the volumes 2 s into the second.
    engine::CancelCall({this, &AudioManager::ResetVoluemeAfterVoiceOver});
    engine::CallAfter(clip.Length(), {this, &AudioManager::ResetVoluemeAfterVoiceOver});
}

void AudioManager::ResetVoluemeAfterVoiceOver() {
    // The music returns to a set volume, not to the one it had before the line, and stays as it is
    // while isFatherCatchSound holds.
    if (!isFatherCatchSound)
        bgMusicSource->volume = gamePlayMusicVolume;
    walkSoundSource->volume = walkSoundVolume;
    coinSoundSource->volume = coinVolume;
    inGameBgFlyingTunneSource->volume = inGameMusicVolume;
}

// If the sound was turned off during the pause, the line is stopped instead of resumed.
void AudioManager::PauseVoiceSound(bool pause) {
    if (pause)
        voiceSoundSource->Pause();
    else if (IsSoundOn())
        voiceSoundSource->Resume();
    else
        voiceSoundSource->Stop();
}

void AudioManager::PlayPartialCollisionSound() {
    PlayNext(partialCollisionSound);
}

void AudioManager::PlayKidCaughtByTeacherSound() {
    // The line plays through this same source, so effects still sounding there are cut off first.
    soundsSource->Stop();
    PlayNext(teacherCaughtKidSound);
}

void AudioManager::PlayKidRuns() {
    PlayNext(kidStartRunningSound);
}

void AudioManager::GetBackToSchool() {
    playSounds(Localizer::IsArabic() ? getBackToSchoolArabic : getBackToSchoolEnglish);
}

// Needs at least one clip in the current language, as at() throws on an empty list. The last index
// is shared by both languages, which is harmless: GetRandomClipId returns an index within the
// present list.
void AudioManager::PlayNext(VoiceLines& lines) {
    const std::vector<AudioClip>& clips = Localizer::IsArabic() ? lines.arabic : lines.english;
    lines.lastPlayed = GetRandomClipId(static_cast<int>(clips.size()), lines.lastPlayed);
    playSounds(clips.at(lines.lastPlayed));
}

// Avoids playing the same clip twice running without drawing again. When the draw repeats `last`,
// its lower neighbour is taken, or clip 1 after clip 0; a single clip has to repeat. With 3 clips
// and `last` 2, draws of 0, 1 and 2 give 0, 1 and 1, so the neighbour comes up twice as often.
int AudioManager::GetRandomClipId(int count, int last) {
    if (const int drawn = engine::Random::Range(0, count); drawn != last)
        return drawn;
    // Reached only when `last` itself was drawn, so it is below `count` and `last - 1` is a valid
    // index.
    if (last > 0)
        return last - 1;
    return count > 1 ? 1 : 0;
}

} // namespace game
