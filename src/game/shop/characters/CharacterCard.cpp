/*
 * Sizes a character's panel, shows or hides its lock and turns a tap at the side into a page turn.
 * The sibling index ties these together, being both the card's page number and, plus one, the id
 * of its character. Both ways of setting the size stop the running routine first, or it would go
 * on pulling the panel towards its old target.
 */
#include "game/shop/characters/CharacterCard.h"

#include "engine/ui/Widgets.h"
#include "game/shop/characters/Characters.h"

namespace game {

namespace {

constexpr float MOVE_SPEED = 10;
constexpr float NEAR_ENOUGH = 0.1f;

Vec3 RestingScale(bool isCenter) {
    return Vec3(isCenter ? 1 : 0.75f);
}

} // namespace

void CharacterCard::Bind(Binder& scene) {
    scene.Field("panelTransform", panelTransform);
    scene.Field("lockIcon", lockIcon);
    engine::ui::BindClick(scene, "selectionBtn", {this, &CharacterCard::OnCharacterPanelClick});
    pages = GetObject().GetInParents<engine::ui::Pages>();
}

UserCharacterDetail& CharacterCard::Detail() const {
    // The card at index 2 shows character 3, so reordering the cards in the scene changes whose
    // record each one shows.
    return Characters::Record(GetObject().SiblingIndex() + 1);
}

void CharacterCard::ShowLock() {
    lockIcon->SetActive(!Detail().is_character_unlocked);
}

void CharacterCard::OnScreenEnable(bool isCenter) {
    scaling.Stop();
    panelTransform->SetLocalScale(RestingScale(isCenter));
    ShowLock();
}

void CharacterCard::SetCenterItem(bool isCenter) {
    scaling.Stop();
    scaling = StartRoutine(ScaleTowards(RestingScale(isCenter)));
}

Routine CharacterCard::ScaleTowards(Vec3 target) {
    do {
        // A frame of 0.02 s covers 0.2 of the remaining way. From 0.1 s on the share is held at 1,
        // so a slow frame lands on the target and not beyond it.
        const float share = engine::Clamp01(Time::Delta() * MOVE_SPEED);
        panelTransform->SetLocalScale(engine::Lerp(panelTransform->LocalScale(), target, share));
        co_await engine::NextFrame();
    } while (glm::distance(panelTransform->LocalScale(), target) > NEAR_ENOUGH);
}

void CharacterCard::OnCharacterPanelClick() {
    const int page = GetObject().SiblingIndex();
    if (page < pages->Current())
        pages->Previous();
    else if (page > pages->Current())
        pages->Next();
}

} // namespace game
