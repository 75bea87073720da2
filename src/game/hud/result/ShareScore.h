#pragma once

namespace game {

/// Opens the share sheet with the last run's score and the game's store page.
void ShareScore();

} // namespace game
