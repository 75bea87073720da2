#pragma once

#include "game/Engine.h"
#include "game/meta/achievements/AchievementIds.h"

namespace game {

/// The game's one door to the achievements of the game services.
class AchievementManager {
public:
    /// The achievement's id, and whether the service took it.
    using Reported = Callback<const std::string&, bool>;

    /// For a player who is signed out nothing happens, and `done` is never called.
    static void IncrementAchievement(const std::string& id, int steps, Reported done = {});
    /// In percent; more than 100 counts as 100.
    static void ReportAchievement(const std::string& id, double progress, Reported done = {});
    /// Passes the progress on as it is.
    static void ReportAchievement(const std::string& id, Reported done, double progress);
    static void ShowAchievement();

    static void IsAchivementUnlocked(const std::string& id, Callback<bool> done);
    static void CheckAchivementUnlocked(const std::string& first, const std::string& second, const std::string& third,
                                        Callback<bool, bool, bool> done);
};

} // namespace game
