#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

namespace game {

using engine::AudioClip;

/// The game's clips and the sources that play them. Every operation looks at the player's sound or music switch
/// when it is called.
class AudioManager : public Component {
public:
    static constexpr char Sound_State[] = "SoundState";
    static constexpr char Music_State[] = "MusicState";
    static constexpr int ON = 1;
    static constexpr int OFF = 0;

    static constexpr float splashScreenVolume = 0.1f;
    static constexpr float mainMenuScreenVolume = 0.4f;
    static constexpr float gamePlayMusicVolume = 0.4f;
    static constexpr float UiSoundVolume = 1;
    static constexpr float otherGameplaySound = 1;
    static constexpr float reduingVolumeForVoiceOver = 0.15f;

    static Ref<AudioManager> Instance() { return engine::FindSingleton<AudioManager>(); }
    static bool IsSoundOn();
    static bool IsMusicOn();

    /// `playSounds` for short, and silent without a manager: `AudioManager::Play(&AudioManager::jump)`.
    static void Play(AudioClip AudioManager::*clip);
    static void PlayButtonSound() { Play(&AudioManager::allButtonPressed); }
    static void PlayBackSound() { Play(&AudioManager::backButton); }

    /// A button sound also ends the flying or tunnel loop.
    void playSounds(const AudioClip& clip);
    void playCollisionSounds(const AudioClip& clip);
    void PlayCoinSound(const AudioClip& clip);
    void PlayWalkSound();
    void StopWalkSound();
    void PlayBirdFlapSound(float volume);
    void StopWingFlapSound();
    void PlayInGameBgFlyingTunnel(const AudioClip& clip);
    void StopInGameBgFlyingTunnel();
    void StopGamePlaySound();
    void SorrikFlySound() { playSounds(flyingSandlePickUp); }
    void PlayActivateSorrikSound();

    void PlayBgMusic(const AudioClip& clip, float volume);
    /// The tune of the city that the player has chosen.
    void PlayGameplayMusic(float volume = gamePlayMusicVolume);
    void PlaySplashScreensound(const AudioClip& clip, float volume);
    void ReduceBgMusicVolume(float volume);
    void PauseBGMusic();
    void ResumeBGMuic();
    void StopBGSound();

    /// Lowers the other sources for as long as the line lasts.
    void PlayVoiceSound(const AudioClip& clip);
    void PauseVoiceSound(bool pause);
    void PlayPartialCollisionSound();
    void PlayKidCaughtByTeacherSound();
    void PlayKidRuns();
    void GetBackToSchool();
    /// An index below `count` other than `last`, where there is one.
    static int GetRandomClipId(int count, int last);

    AudioClip bgGameplayMusic, bgRiyadhGameplayMusic, bgMainMenuMusic, bgSplashScreenMusic;
    AudioClip allDailyItemCollection, beshtShield, coinMagnet, liveCollect, lampCollect, scoreBooster, superJump,
        collectDailyItem, doubleCoinItem, flyingSandlePickUp, rewardCollect, slide, singleCoin, doubleCoin, rollDown,
        footStep, flyingSandleLand, shopTap, roadBloack, allButtonPressed, backButton, newHighScore,
        newHighSCoreInGamePlay, jump, flip, sideFlip, laneSwitch, laneSwithFailEnd, laneSwitchFailBusCollider,
        laneSwitchFailLastMovement, speedBumpCollision, playerHurt, tapPlay, flyingSound, tunnelsound, barricadeSound,
        movingVehicleCollision, resumeTimer, feedSorrik, sorrikActivated, carpetActivated, carpetDeactivated, birdFlap;
    AudioClip getBackToSchoolArabic, getBackToSchoolEnglish;
    /// Keeps the music low after a voice line.
    bool isFatherCatchSound = false;

private:
    /// The lines for one occasion, in both languages.
    struct VoiceLines {
        std::vector<AudioClip> english, arabic;
        int lastPlayed = -1;
    };

    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override;

    void PlayNext(VoiceLines& lines);
    void ResetVoluemeAfterVoiceOver();

    Ref<engine::AudioSource> bgMusicSource, soundsSource, CollisionSource, walkSoundSource, coinSoundSource,
        voiceSoundSource, inGameBgFlyingTunneSource, splahScreenSource, wingFlapSource;
    VoiceLines partialCollisionSound, teacherCaughtKidSound, kidStartRunningSound;
    float walkSoundVolume = 1;
    float coinVolume = 1;
    float inGameMusicVolume = 1;
};

} // namespace game
