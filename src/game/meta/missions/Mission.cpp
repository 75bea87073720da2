/*
 * Builds the live task behind a stored record the first time it is asked for, and lists the fields
 * that travel as JSON.
 */
#include "game/meta/missions/Mission.h"

#include "engine/storage/Json.h"
#include "game/meta/missions/BaseMission.h"

namespace game {

IMission* Mission::GetObject() {
    if (!task)
        task = BaseMission::Create(*this);
    return task.get();
}

void Mission::Fields(engine::JsonFields& f) {
    f("missionId", missionId)("finishIn", finishIn)("collectCount", collectCount)("currentCount", currentCount);
    f("collectionType", collectionType)("title", title)("missionType", missionType)("status", status);
}

} // namespace game
