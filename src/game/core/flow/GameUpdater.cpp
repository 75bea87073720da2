/*
 * Forwards callbacks to the lists of the single GameUpdater, one list for frames and one for
 * physics steps. Adding uses the instance unchecked, so an updater must exist before anything
 * registers.
 */
#include "game/core/flow/GameUpdater.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Singleton.h"

namespace game {

REGISTER_COMPONENT(GameUpdater);

void GameUpdater::AddToUpdateEvent(Action callback) {
    GetInstance()->listOfUpdateEvent.Add(std::move(callback));
}

void GameUpdater::RemoveFromUpdateEvent(const Action& callback) {
    if (const auto updater = GetInstance())
        updater->listOfUpdateEvent.Remove(callback);
}

void GameUpdater::AddToFixedUpdateEvent(Action callback) {
    GetInstance()->listOfFixedUpdateEvent.Add(std::move(callback));
}

void GameUpdater::RemoveFromFixedUpdateEvent(const Action& callback) {
    if (const auto updater = GetInstance())
        updater->listOfFixedUpdateEvent.Remove(callback);
}

void GameUpdater::OnCreate() {
    DestroyIfDuplicate(*this);
}

// Disabling drops the callbacks of components that are still enabled too; they run again only
// after adding themselves anew.
void GameUpdater::OnDisable() {
    listOfUpdateEvent.Clear();
    listOfFixedUpdateEvent.Clear();
}

} // namespace game
