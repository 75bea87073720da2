#pragma once

namespace game {

/// The kinds of obstacle layout. Metro platforms are laid in tunnels.
enum class PlatformTypes { RegularPlatform, BusHigh, BusGround, MetroTrain };

} // namespace game
