/*
 * Looks in each update for the character whose clip player is running and, while it idles, blends
 * it into a looping pose chosen by whether the Sorrik is active in the profile. The same step
 * shows or hides the Sorrik and sets its plumage. No choice is remembered between updates, so a
 * change in the profile shows by itself.
 */
#include "game/shop/characters/PlayerIntroAnimationController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/hud/run/UIHandler.h"

namespace game {

REGISTER_COMPONENT(PlayerIntroAnimationController);

namespace {
constexpr float FADE = 0.1f;
constexpr float SORRIK_ACTIVE_SPEED = 0.85f;
} // namespace

void PlayerIntroAnimationController::Bind(Binder& scene) {
    scene.Field("characters", characters);
    scene.Field("sorrik", sorrik);
    scene.RequiredValue("idleClip", idleClip);
    scene.RequiredValue("introAnim_1", introAnim_1);
    scene.RequiredValue("intoSorrikActive", intoSorrikActive);
    plumage.Bind(scene);
    scene.Value("flapVolume", flapVolume);
    scene.Operation("PlayWingFlapSound", {this, &PlayerIntroAnimationController::PlayWingFlapSound});
}

Ref<engine::ClipPlayer> PlayerIntroAnimationController::Hero() const {
    const auto shown = std::ranges::find_if(characters, [](const auto& character) { return character->IsRunning(); });
    return shown == characters.end() ? nullptr : *shown;
}

void PlayerIntroAnimationController::OnUpdate() {
    const Ref<engine::ClipPlayer> hero = Hero();
    const std::string_view clip = hero ? hero->CurrentClip() : "";
    // The two poses are tested beside the idle clip so that a hero already posing can still change
    // pose when the Sorrik's food starts or runs out. During other clips he is left alone and the
    // Sorrik is hidden.
    if (clip == idleClip || clip == introAnim_1 || clip == intoSorrikActive)
        PlayIntroAnimation(*hero);
    else
        sorrik->SetActive(false);
}

void PlayerIntroAnimationController::PlayIntroAnimation(engine::ClipPlayer& hero) {
    UserData& profile = UserDetail::Profile();
    const bool isFoodActive = profile.IsSorrikActive();
    const std::string& pose = isFoodActive ? intoSorrikActive : introAnim_1;
    // Without this test the blend would be started again in every update.
    if (hero.CurrentClip() != pose) {
        hero.SetWrapMode(pose, engine::WrapMode::Loop);
        hero.SetSpeed(intoSorrikActive, SORRIK_ACTIVE_SPEED);
        hero.CrossFade(pose, FADE);
    }
    sorrik->SetActive(isFoodActive);
    if (isFoodActive)
        plumage.Show(*sorrik->Get<engine::ModelRenderer>(), profile.HasGoldenSorrik());
}

void PlayerIntroAnimationController::PlayWingFlapSound() {
    // The two volumes multiply, so 0.5 and 0.4 give 0.2, and a zero in either one plays nothing.
    if (const float volume = UIHandler::Instance()->GetVolume() * flapVolume; volume > 0)
        AudioManager::Instance()->PlayBirdFlapSound(volume);
}

} // namespace game
