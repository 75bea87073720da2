/*
 * Checks which sounds reach the engine and how they affect one another. The fixture launches the
 * game and then records the name of each clip as it starts; tests call the audio manager and
 * compare that record, or look at a single source for its volume and whether it still plays. The
 * container tests at the end need no launched game and load their own small scene.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/saves/Preferences.h"
#include "game/GameTest.h"
#include "game/core/audio/AudioContainer.h"

namespace game {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public test::GameTest, public engine::Tracked {
protected:
    AudioManagerTest() {
        LaunchToHome();
        audio = AudioManager::Instance();
        // Added after the launch, so the sounds of starting up are not in the record.
        engine::OnClipStarted().Add({this, [this](const AudioClip& clip) { heard.push_back(clip.Name()); }});
    }
    engine::AudioSource& Source(std::string_view name) {
        return *audio->GetObject().Find(name)->Get<engine::AudioSource>();
    }

    Ref<AudioManager> audio;
    std::vector<std::string> heard;
};

TEST_F(AudioManagerTest, EachSwitchSilencesOnlyItsOwnSounds) {
    const auto playAll = [&] {
        AudioManager::Play(&AudioManager::jump);
        audio->PlayWalkSound();
        audio->PlayBgMusic(audio->bgGameplayMusic, 1);
        // Hands over the record and empties it, so a second call reports its own sounds alone.
        return std::exchange(heard, {});
    };
    // The same three sounds are asked for twice. With effects off the music alone is heard; with
    // music off the two effects are, in the order of the calls.
    engine::Preferences::SetInt("SoundState", 0);
    EXPECT_THAT(playAll(), ElementsAre("music/bg_gameplay_music"));
    engine::Preferences::SetInt("SoundState", 1);
    engine::Preferences::SetInt("MusicState", 0);
    EXPECT_THAT(playAll(), ElementsAre("effects/jump", "effects/foot_step"));
    EXPECT_FALSE(Source("bgMusicSource").IsPlaying());
}

TEST_F(AudioManagerTest, OnlyAButtonEndsTheTunnelLoop) {
    audio->PlayInGameBgFlyingTunnel(audio->tunnelsound);
    // Another effect must leave the loop running; the button sound after it must stop it.
    AudioManager::Play(&AudioManager::jump);
    EXPECT_TRUE(Source("inGameBgFlyingTunneSource").IsPlaying());
    AudioManager::PlayButtonSound();
    EXPECT_FALSE(Source("inGameBgFlyingTunneSource").IsPlaying());
}

TEST_F(AudioManagerTest, AVoiceLowersTheMusicWhileItLasts) {
    audio->PlayVoiceSound(audio->getBackToSchoolEnglish);
    EXPECT_FLOAT_EQ(Source("bgMusicSource").volume, 0.15f);
    Play("wait 2");
    // Two seconds are enough for the voice to end, and the music returns to 0.4 from 0.15.
    EXPECT_FLOAT_EQ(Source("bgMusicSource").volume, 0.4f);
}

TEST_F(AudioManagerTest, AVoiceLineIsNeverRepeatedAtOnce) {
    for (int line = 0; line < 30; ++line)
        audio->PlayPartialCollisionSound();
    // Looks for two equal neighbours in thirty picks, so a line may return later but not directly.
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
    EXPECT_THAT(heard, testing::Each(testing::HasSubstr("partial_collision_sound_english")));
    // With a single clip there is no other to pick, so the repeat is allowed.
    EXPECT_EQ(AudioManager::GetRandomClipId(1, 0), 0);
}

using AudioContainerTest = test::EngineTest;

TEST_F(AudioContainerTest, TheFirstClipOfANameStays) {
    Load(R"(<Object><AudioContainer>
              <sfx ID="hop" audioClip="effects/jump"/>
              <sfx ID="hop" audioClip="effects/slide"/>
            </AudioContainer></Object>)");
    EXPECT_THAT(AudioContainer::getAudioClip("hop").Name(), testing::EndsWith("jump"));
    // The ID belongs to an effect, and the lookup for music does not find it.
    EXPECT_FALSE(AudioContainer::getMusic("hop"));
}

} // namespace
} // namespace game
