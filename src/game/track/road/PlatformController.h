#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/track/road/PlatformTypes.h"

namespace game {

/// Chooses each platform from the successor tables, so that neighbours of one kind fit together. A name is empty
/// when the tables have none to give.
class PlatformController : public engine::System {
public:
    static PlatformController& GetInstance() { return engine::World::Use<PlatformController>(); }

    void Initdata();

    /// An empty `lastPlatform`, or a change of kind, starts a new chain.
    std::string GetConnectingPlatform(std::string lastPlatform, PlatformTypes platformTypes);
    std::string GetConnectingPlatformTrain() const;
    std::string GetStartingPlatform() const;

private:
    using Successors = engine::OrderedMap<std::string, std::vector<std::string>>;

    Successors startingPlatformsData, regularConnectingPlatformsData, busHighConnectingPlatformsData,
        busGroundConnectingPlatformsData;
    std::vector<std::string> metroTrainPlatformsData;
    PlatformTypes previousPlatform = PlatformTypes::RegularPlatform;
};

} // namespace game
