// What comes next on the road: the tile, the city and the platform.

#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/pools/RoadObjectsPoolController.h"
#include "game/track/road/PlatformController.h"
#include "game/track/road/RoadController.h"

namespace game {

namespace {

constexpr int METRO_VARIATIONS = 3;

// Compares the text with the first letter of each city's name: "D" gives Dammam. An empty,
// lower-case or longer text matches nothing and gives nullopt.
std::optional<GameplayRoadTheme> CityOfInitial(std::string_view initial) {
    using enum GameplayRoadTheme;
    for (const GameplayRoadTheme city : {Jeddah, Dammam, Al_Kharj, Tabuk, Riyadh})
        if (engine::EnumName(city).substr(0, 1) == initial)
            return city;
    return std::nullopt;
}

} // namespace

// Avoids the same index twice running by stepping to the next. With 0 to 5 and a last value of 4,
// another 4 becomes 5 % 5 = 0. A single tile still repeats.
int RoadController::GetCellIndex(int minValue, int maxValue, int lastValue) {
    const int index = engine::Random::Range(minValue, maxValue);
    return index == lastValue ? (index + 1) % maxValue : index;
}

int RoadController::GetMetroCellIndex(int lastValue) {
    return (lastValue + 1) % METRO_VARIATIONS;
}

RoadCell::cellType RoadController::GetRoadCellToSpawn() {
    const int draw = road.spawnCount++;
    // With a total of 10 the city changes at draws 9, 18, 27 and so on. A total of 1 would make
    // the divisor 0, hence the check below.
    const int cellsPerCity = totalPlatformCount - 1;
    if (draw == 0) {
        const RoadPatternScriptableObject& city = CityPatterns();
        road.currentPattern = city.PatternOf(engine::Random::Range(city.MinPatternCount, city.maxPatternCount));
        // No index equals -1, so the first draw is unrestricted.
        road.lastValue = -1;
        if (const auto runner = GameController::Runner())
            Log::Print("[DistanceTravelled] ::: {}", runner->DistanceTravelled());
    } else if (cellsPerCity > 0 && draw % cellsPerCity == 0) {
        ChangeRoadTheme();
    }

    if (draw > 0 && CurrentPlatformType() == PlatformTypes::MetroTrain) {
        if (!IsTunnel(newestCell->type))
            CheckTotalMetroSequenceCount();
        road.lastValue = GetMetroCellIndex(road.lastValue);
        return engine::Random::Pick(CityPatterns().tunnel_Pattern);
    }
    road.lastValue = GetCellIndex(0, static_cast<int>(road.currentPattern.size()), road.lastValue);
    return road.currentPattern.at(road.lastValue);
}

const RoadPatternScriptableObject& RoadController::CityPatterns() const {
    switch (GameController::GetInstance()->currentRoadTheme) {
        case GameplayRoadTheme::Dammam: return DammamChunk;
        case GameplayRoadTheme::Al_Kharj: return Al_KharjChunk;
        case GameplayRoadTheme::Tabuk: return TabukChunk;
        case GameplayRoadTheme::Riyadh: return RiyadhChunk;
        default: return jeddahChunk;
    }
}

void RoadController::SetRoadData(const RoadData& data) {
    // An empty sequence keeps the cities already set; ChangeRoadTheme takes a remainder by the
    // list's size and needs at least one entry.
    if (!data.sequence.empty())
        roadSequence = engine::Split(data.sequence, ',');
}

void RoadController::ChangeRoadTheme() {
    Log::Print("[ThemeChange] :: ChangingRoadTheme");
    // The index keeps growing and the remainder wraps it: with five cities, 7 gives entry 2.
    const std::string& initial = roadSequence.at(road.citySequenceIndex++ % roadSequence.size());
    // An unknown initial enters the current city again, broadcast included.
    EnterCity(CityOfInitial(initial).value_or(GameController::GetInstance()->currentRoadTheme));
}

void RoadController::EnterCity(GameplayRoadTheme city) {
    // Set before the broadcast, so that listeners who read currentRoadTheme find the new city.
    GameController::GetInstance()->currentRoadTheme = city;
    EventConstants::THEME_CHANGED.Broadcast(city);
}

void RoadController::ResetRoadTheme() {
    GameController::GetInstance()->currentRoadTheme = GameplayRoadTheme::Jeddah;
}

const RoadThemeScriptableObject& RoadController::Settings() const {
    return roadPoolController->roadCellResources;
}

void RoadController::CalculateTotalPlatformsPerTheme() {
    for (const PlatformTypes type : Settings().platformSequences) {
        // Adds to the total as it stands, and a kind listed twice counts twice. Counts of 3, 2 and
        // 2 add 7.
        totalPlatformCount += GetPlatformCount(type);
        if (type == PlatformTypes::MetroTrain)
            maxTunnelCount = GetPlatformCount(type);
    }
}

PlatformTypes RoadController::CurrentPlatformType() const {
    return Settings().platformSequences.at(road.platformSequenceIndex);
}

std::string RoadController::TakeNextPlatform() {
    const std::string platform =
        PlatformController::GetInstance().GetConnectingPlatform(road.lastCreatedPlatform, CurrentPlatformType());
    // Must come before IncrementPlatformIndex, which clears the name so that the next kind starts
    // without a predecessor.
    road.lastCreatedPlatform = platform;
    // A count of 3 gives three platforms of a kind; the third call brings it to 0 and moves on to
    // the next kind.
    if (--road.segmentSpawnCount <= 0)
        IncrementPlatformIndex();
    return platform;
}

void RoadController::IncrementPlatformIndex() {
    road.platformSequenceIndex =
        (road.platformSequenceIndex + 1) % static_cast<int>(Settings().platformSequences.size());
    road.segmentSpawnCount = GetPlatformCount(CurrentPlatformType());
    road.lastCreatedPlatform.clear();
}

void RoadController::CheckTotalMetroSequenceCount() {
    const auto& sequence = Settings().platformSequences;
    tunnelStartIndex = road.platformSequenceIndex;
    // For Regular, Metro, Metro, BusHigh with the index at 1, the search stops at 3 and the tunnel
    // ends at 2. If metro runs to the list's end, tunnelEndIndex keeps its value.
    const auto after = std::find_if(sequence.begin() + tunnelStartIndex, sequence.end(),
                                    [](PlatformTypes type) { return type != PlatformTypes::MetroTrain; });
    if (after != sequence.end())
        tunnelEndIndex = static_cast<int>(after - sequence.begin()) - 1;
}

} // namespace game
