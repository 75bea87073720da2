#include "game/meta/daily/DailyTaskRewardData.h"

#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace game {

namespace {

constexpr char UNSENT_LAMPS_KEY[] = "LocalCollectedLamps";

void StoreUnsentLamps(const std::array<int, 3>& lamps) {
    engine::Preferences::SetString(UNSENT_LAMPS_KEY, fmt::format("{},{},{}", lamps[0], lamps[1], lamps[2]));
}

} // namespace

std::array<int, 3> DailyTaskRewardData::GetLampCount(bool reset) {
    std::array<int, 3> lamps{};
    const std::vector<std::string> items = engine::Split(engine::Preferences::GetString(UNSENT_LAMPS_KEY), ',');
    for (std::size_t tier = 0; tier < std::min(lamps.size(), items.size()); ++tier)
        lamps.at(tier) = engine::ParseInt(items.at(tier)).value_or(0);
    if (reset)
        StoreUnsentLamps({});
    return lamps;
}

void DailyTaskRewardData::DeductLampCount(const std::array<int, 3>& uploaded) {
    std::array<int, 3> lamps = GetLampCount(false);
    for (std::size_t tier = 0; tier < lamps.size(); ++tier)
        lamps.at(tier) = std::max(lamps.at(tier) - uploaded.at(tier), 0);
    StoreUnsentLamps(lamps);
}

} // namespace game
