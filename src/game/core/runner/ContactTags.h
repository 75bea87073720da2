#pragma once

#include <algorithm>
#include <string_view>

/// The tags by which the runner tells apart what it touches and what it stands on.
namespace game::tags {

inline constexpr std::string_view ROAD = "Road";
inline constexpr std::string_view RAMP = "Ramp";
inline constexpr std::string_view SPEED_BUMP = "SpeedBump";
inline constexpr std::string_view EXTRA_GROUND = "ExtraGround";

inline constexpr std::string_view JEEP = "Jeep";
inline constexpr std::string_view ROOF_JEEP = "RoofJeep";
inline constexpr std::string_view MOVING_CAR_ROOF_FRONT = "MovingCarRoofFront";
/// The slab of a bus or a train that the ground rays find.
inline constexpr std::string_view BUS = "Bus";
/// The skin above that slab, which the runner touches while riding it.
inline constexpr std::string_view ROOF_BUS = "RoofBus";
inline constexpr std::string_view MOVING_BUS_TOP = "MovingBusTopCollider";
inline constexpr std::string_view MOVING_VEHICLE = "MovingVehicleCollide";
inline constexpr std::string_view STATIONARY_VEHICLE = "StationaryVehicleCollide";

inline constexpr std::string_view BARRICADE = "Barricade";
inline constexpr std::string_view ROAD_BLOCK = "RoadBlock";
inline constexpr std::string_view STUMBLE_STRAIGHT = "StumbleStraight";
inline constexpr std::string_view STUMBLE = "Stumble";
inline constexpr std::string_view SHIELD_COLLIDER = "ShieldCollider";

inline constexpr std::string_view CAMERA_DOWN_ENTRY = "CameraDownEntry";
inline constexpr std::string_view CAMERA_DOWN_EXIT = "CameraDownExit";

inline bool IsAnyOf(std::string_view tag, std::initializer_list<std::string_view> candidates) {
    return std::ranges::find(candidates, tag) != candidates.end();
}

} // namespace game::tags
