/*
 * Adds a distance to the first locked character that is earned by running, unlocks it when its
 * count reaches its goal, and passes the new total to the backend.
 */
#include "game/shop/characters/CharacterController.h"

#include "engine/base/Saturating.h"
#include "engine/scene/Binder.h"
#include "game/backend/models/UserCharacterDetail.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/core/flow/GameController.h"
#include "game/hud/run/UIHandler.h"

namespace game {

REGISTER_COMPONENT(CharacterController);

void CharacterController::OnCreate() {
    UIHandler::characterUnlock.Add({this, &CharacterController::CheckCharacterUnlock});
}

void CharacterController::CheckCharacterUnlock(int distanceTravelled) {
    // A distance of 0 means that the last one kept by the GameController is counted instead.
    UpdateCharacterProgress(distanceTravelled != 0 ? distanceTravelled
                                                   : GameController::GetInstance()->lastDistanceCoverd);
}

void CharacterController::UpdateCharacterProgress(int progressCount) {
    const auto locked = UserCharacterDetail::GetLockedCharacter(CharacterUnLockType::Run);
    if (locked.empty())
        return;
    UserCharacterDetail& character = *locked.front();
    // Negative progress adds nothing, and a sum too large for the type stops at its limit. With
    // 900 counted of 1000, a run of 150 makes 1050 and unlocks the character; the surplus 50 is
    // not passed on to the next one.
    engine::AddSaturating(character.user_count, std::max(progressCount, 0));
    character.is_character_unlocked = character.user_count >= character.max_count;
    // The backend takes a total of 0 for an unlock.
    if (!character.is_Uploaded && character.user_count > 0)
        UserDetailsModule::UpdateCharacterDetail(character.character_id, character.user_count);
}

} // namespace game
