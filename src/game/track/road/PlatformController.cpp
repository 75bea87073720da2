/*
 * Keeps the successor tables in memory and walks them as a chain. The caller hands back the last
 * name it was given, and a random pick from that name's successors is the next one. The kind asked
 * for last is remembered between calls, since a name only has meaning within its own table.
 * `Initdata` has to run first, because empty tables yield only empty names.
 */
#include "game/track/road/PlatformController.h"

#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/storage/Json.h"
#include "game/core/common/Log.h"

namespace game {

namespace {

using Names = std::vector<std::string>;
using Table = engine::OrderedMap<std::string, Names>;

// A missing file leaves the table untouched, so after a first load its lookups give empty names.
template <class T>
void Load(std::string_view name, T& table) {
    const std::string path = fmt::format("ObstacleTextAsset/{}.json", name);
    if (engine::Assets::Exists(path))
        table = engine::LoadJsonAsset<T>(path);
    else
        Log::PrintWarning("Cannot find file!");
}

std::string AnyOf(const Names& names) {
    return names.empty() ? std::string() : engine::Random::Pick(names);
}

Table::value_type AnyEntry(const Table& table) {
    if (table.empty())
        return {};
    return table.begin()[engine::Random::Range(0, static_cast<int>(table.size()))];
}

// A platform that is not in the table and one with an empty list both give an empty name, which
// starts a new chain when it is passed back.
std::string Successor(const Table& table, const std::string& platform) {
    const Names* successors = table.Find(platform);
    return successors ? AnyOf(*successors) : std::string();
}

// A new chain takes a random entry and then one of its successors, so the entry's own name is not
// what is returned.
std::string NextBusPlatform(const Table& table, const std::string& last) {
    return last.empty() ? AnyOf(AnyEntry(table).second) : Successor(table, last);
}

} // namespace

void PlatformController::Initdata() {
    Load("StartingSegmentData", startingPlatformsData);
    Load("RegularConnectingSegmentData", regularConnectingPlatformsData);
    Load("BusHighConnectingSegmentData", busHighConnectingPlatformsData);
    Load("BusGroundConnectingSegmentData", busGroundConnectingPlatformsData);
    Load("MetroTrainConnectingSegmentData", metroTrainPlatformsData);
}

std::string PlatformController::GetConnectingPlatform(std::string lastPlatform, PlatformTypes platformTypes) {
    // The new kind is stored and compared with the old one in a single step. Going from
    // RegularPlatform to BusHigh clears the name, as it would be looked up in the wrong table.
    if (std::exchange(previousPlatform, platformTypes) != platformTypes)
        lastPlatform.clear();

    switch (platformTypes) {
        case PlatformTypes::RegularPlatform:
            return lastPlatform.empty() ? GetStartingPlatform()
                                        : Successor(regularConnectingPlatformsData, lastPlatform);
        case PlatformTypes::BusHigh: return NextBusPlatform(busHighConnectingPlatformsData, lastPlatform);
        case PlatformTypes::BusGround: return NextBusPlatform(busGroundConnectingPlatformsData, lastPlatform);
        case PlatformTypes::MetroTrain: return GetConnectingPlatformTrain();
    }
    return {};
}

std::string PlatformController::GetConnectingPlatformTrain() const {
    return AnyOf(metroTrainPlatformsData);
}

std::string PlatformController::GetStartingPlatform() const {
    return AnyEntry(startingPlatformsData).first;
}

} // namespace game
