#pragma once

namespace game {

/// What a revive was paid with. Analytics events carry it by name.
enum class ReviveType { Ads, Coins, Feathers };

} // namespace game
