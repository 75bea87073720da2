#pragma once

namespace game {

/// The cities. Their numbers are stored and sent to the server.
enum class GameplayRoadTheme { Jeddah = 1, Dammam, Al_Kharj, Tabuk, Riyadh };

} // namespace game
