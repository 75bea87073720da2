/*
 * Ties the fields of a tile's layout to their JSON keys, which must match those in stored layouts.
 */
#include "game/track/road/ChunkSpawnDetails.h"

#include "engine/storage/Json.h"

namespace game {

void ObstacleSpawnDetail::Fields(engine::JsonFields& f) {
    f("index", index)("category", category)("length", length);
}

void ChunkSpawnDetails::Fields(engine::JsonFields& f) {
    f("obstacles", obstacles);
}

} // namespace game
