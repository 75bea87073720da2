#include "game/meta/daily/DailyTaskController.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/daily/DailyTaskManager.h"

namespace game {

REGISTER_COMPONENT(DailyTaskController);

namespace {

constexpr float COLLECTION_RADIUS = 0.5f;
constexpr float RADIANS_PER_SECOND = 4;

} // namespace

void DailyTaskController::Bind(Binder& scene) {
    scene.Field("look", look);
    scene.Field("dailyTaskTransform", dailyTaskTransform);
}

void DailyTaskController::OnEnable() {
    PlayerEventHandler::AddToPlayerEvent({this, &DailyTaskController::PlayerEvent});
}

void DailyTaskController::OnDisable() {
    PlayerEventHandler::RemoveFromPlayerEvent({this, &DailyTaskController::PlayerEvent});
}

void DailyTaskController::OnUpdate() {
    if (look->IsActive())
        dailyTaskTransform->Rotate({0, glm::degrees(RADIANS_PER_SECOND * Time::Delta()), 0});
}

void DailyTaskController::PlayerEvent(PlayerEventType type, PlayerController& runner) {
    if (type != PlayerEventType::stateChange || !look->IsActive() || runner.IsFlying() ||
        glm::distance(GetObject().Position(), runner.Position()) >= COLLECTION_RADIUS)
        return;
    DailyTaskManager::GetInstance()->OnDailyTaskCollected();
    EventConstants::ItemCollected.Broadcast(CollectionType::Lamp);
    EventConstants::LampCollect.Broadcast();
}

} // namespace game
