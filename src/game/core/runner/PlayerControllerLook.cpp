// How the runner looks and sounds: its character, its shadow, its effects and its own audio source.

#include "game/core/runner/PlayerController.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/flight/SorrikController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameConstants.h"
#include "game/core/runner/ContactTags.h"
#include "game/core/runner/PlayerAnimController.h"

namespace game {

namespace {

// Character ids count from 1, so an id's place in the list is one less. This id is also the
// fallback for an unset or unknown one.
constexpr int FIRST_CHARACTER = 1;

// From how high above a roof or a ramp the figure is drawn standing on it.
constexpr float FOOTHOLD_REACH = 0.55f;
constexpr float RAMP_FOOTHOLD_REACH = 1.6f;
// At a frame of 0.02 s the figure covers half of the remaining gap, which smooths the change
// between footholds.
constexpr float FOOTHOLD_RATE = 25;

} // namespace

void PlayerController::BindLook(Binder& scene) {
    scene.Field("figure", figure);
    scene.Field("characters", characters);
    scene.Value("isMewModel", isMewModel);
    scene.RequiredValue("sorrikNormalMaterial", sorrikNormalMaterial);
    scene.RequiredValue("sorrikGoldenMaterial", sorrikGoldenMaterial);
    Color invisibleTint;
    scene.RequiredValue("invisibleTint", invisibleTint);
    // Has to follow the reading of both the figure and the tint, as each entry stores the tint by
    // value. The normal tint is a default Color, not the one the renderer has at this point.
    for (const auto& renderer : figure->GetAllInChildren<engine::ModelRenderer>(true))
        dynamicMats.push_back({renderer, Color{}, invisibleTint});

    scene.Field("blobShadow", blobShadow);
    scene.Field("shieldEffect", shieldEffect);
    scene.Field("daulyItemEffect", daulyItemEffect);
    scene.Field("landingEffect", landingEffect);
    scene.Field("partialCollision", partialCollision);
    scene.Field("collisionHit", collisionHit);
    scene.Field("featheryExplosion", featheryExplosion);
    scene.Field("pickUpsActive", pickUpsActive);
    scene.RequiredValue("effect_pickPowerup", effect_pickPowerup);
    scene.RequiredValue("effect_boost", effect_boost);
    scene.RequiredValue("effect_slide", effect_slide);

    scene.Sibling(audioSource);
    scene.Value("audioSlide", audioSlide);
    scene.Value("audioStumble", audioStumble);
    scene.Value("GameoverAudio", GameoverAudio);
}

// Moves the figure inside the root and leaves the root's own height alone, so the ground tests are
// not affected.
void PlayerController::OnLateUpdate() {
    blobShadow->SetActive(action == PlayerAction::Running);

    // The root starts up a ramp early and may ride a roof a little high, which the feet must not show.
    float soles = -ROOT_HEIGHT;
    if (!jump.isUnderWay && !IsFlying() && !FlyinCarpetActive()) {
        const auto hit = CastDown(RAMP_FOOTHOLD_REACH);
        // Over a roof 0.4 below, the figure goes to -0.4 and its soles meet the surface. At 0.8 a
        // ramp still counts, but any other surface leaves it at -ROOT_HEIGHT.
        if (hit && (hit->distance < FOOTHOLD_REACH || hit->collider->Tag() == tags::RAMP))
            soles = -hit->distance;
    }
    figure->SetLocalPosition(engine::Lerp(figure->LocalPosition(), {0, soles, 0}, FOOTHOLD_RATE * Time::Delta()));
}

int PlayerController::StoredCharacterId() {
    return engine::Preferences::GetInt(GameConstants::PreferenceKey::OutFitId, FIRST_CHARACTER);
}

// With five characters, ids 0 and 6 both become 1. An empty list gives 1 too, and at() in
// SelectCharacter then throws.
int PlayerController::ValidCharacterId(int characterId) const {
    return characterId >= FIRST_CHARACTER && characterId <= std::ssize(characters) ? characterId : FIRST_CHARACTER;
}

// The id is stored in either case, but the visible character changes only with isMewModel set.
void PlayerController::SetPlayerOutfit(int characterId) {
    playerOutfitId = ValidCharacterId(characterId);
    if (isMewModel)
        SelectCharacter(playerOutfitId);
}

void PlayerController::SelectCharacter(int characterId) {
    const Ref<Object> chosen = characters.at(ValidCharacterId(characterId) - 1);
    for (const Ref<Object>& character : characters)
        character->SetActive(character == chosen);

    const auto previous = std::exchange(animController, chosen->Get<PlayerAnimController>());
    // Choosing the same character again leaves its clip running. A new one has its own controller
    // and needs a first clip.
    if (animController != previous)
        PlayIdleAnimation();
}

void PlayerController::CheckForVIPUser() {
    const auto user = UserDetail::GetInstance();
    // With no UserDetail instance the normal material is used.
    const bool isDiamond = user && user->userData.HasGoldenSorrik();
    SetSorrikModel(isDiamond ? sorrikGoldenMaterial : sorrikNormalMaterial);
}

void PlayerController::ActivateGoldenSorrik() {
    SetSorrikModel(sorrikGoldenMaterial);
}

// Does nothing if there is no SorrikController or it has no renderer.
void PlayerController::SetSorrikModel(const std::string& model) {
    if (const auto sorrik = SorrikController::GetInstance())
        if (const auto renderer = sorrik->GetObject().GetInChildren<engine::ModelRenderer>(true))
            renderer->SetModel(model);
}

void PlayerController::ShowInvisible(bool invisible) {
    shieldEffect->SetActive(invisible);
    for (const DynamicMat& mat : dynamicMats)
        mat.renderer->tint = invisible ? mat.matInvisible : mat.matNormal;
}

void PlayerController::PlayIdleAnimation() {
    animController->StartAnim<anim::Idle>();
}

// Plays the run clip. A positive time passes the clip length divided by it, so a length of 1.2 and
// a time of 0.6 give 2. Zero or less takes the default fade, which also avoids dividing by zero.
void PlayerController::PlayRandomAnimation(float time) {
    animController->StartAnim<anim::Run>(time > 0 ? animController->Length<anim::Run>() / time
                                                  : BaseAnim::DEFAULT_FADE);
}

Object& PlayerController::CreateEffect(const engine::Template& effect) {
    return effect.Instantiate(figure.Get());
}

// A roll on the carpet or in flight creates no effect, so there may be nothing to destroy.
void PlayerController::DestroySlideEffect() {
    if (tempSliding)
        tempSliding->Destroy();
}

void PlayerController::PlayDailyEffect() {
    // Switching off first restarts an effect that is still active; switching on alone would change
    // nothing.
    daulyItemEffect->SetActive(false);
    daulyItemEffect->SetActive(true);
}

// An empty clip or muted sound plays nothing, so callers need not test for either.
void PlayerController::PlayOwnSound(const engine::AudioClip& clip) {
    if (clip && AudioManager::IsSoundOn())
        audioSource->PlayOneShot(clip);
}

void PlayerController::PlayWalkSound() {
    if (!IsFlying() && !FlyinCarpetActive())
        AudioManager::Instance()->PlayWalkSound();
}

void PlayerController::PlayWalkSound(float delay) {
    // The lambda picks the overload without a delay, which tests for flight and carpet when the
    // time is up. A runner who takes off during the wait therefore gets no footsteps.
    engine::CallAfter(delay, {this, [this] { PlayWalkSound(); }});
}

} // namespace game
