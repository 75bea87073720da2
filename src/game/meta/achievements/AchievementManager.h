// PROVISIONAL
#pragma once

#include "game/Engine.h"
#include "game/meta/achievements/AchievementIds.h"
#include "platform/GameServices.h"

namespace game {

class AchievementManager : public Component {
public:
    using Reported = Callback<const std::string&, bool>;

    static Ref<AchievementManager> Instance() { return engine::FindSingleton<AchievementManager>(); }

    static void ReportAchievement(const std::string& id, double /*progress*/, Reported done = {}) { done(id, false); }
    static void CheckAchivementUnlocked(const std::string&, const std::string&, const std::string&,
                                        Callback<bool, bool, bool> done) {
        done(false, false, false);
    }
    static void ShowAchievement() { platform::Services::Games().ShowAchievements(); }
};

} // namespace game
