#pragma once

#include <array>

namespace game {

/// What the player upgrades on the Sorrik. Each attribute lengthens one power-up.
enum class AttributeType { Charm, Endurance, Grip, Focus, Power, Speed };

inline constexpr std::array ALL_ATTRIBUTES{AttributeType::Charm, AttributeType::Endurance, AttributeType::Grip,
                                           AttributeType::Focus, AttributeType::Power,     AttributeType::Speed};

} // namespace game
