/*
 * Passes achievement calls on to the platform's game services and brings their answers back
 * through callbacks. An answer may come after the call has returned, so the callbacks carry copies
 * of what they need.
 */
#include "game/meta/achievements/AchievementManager.h"

#include "platform/GameServices.h"

namespace game {

namespace {

using platform::AchievementState;
using platform::Services;

constexpr double COMPLETE = 100;

// Adds the id to the service's bare yes or no, so that one handler can serve several achievements.
Callback<bool> WithId(const std::string& id, const AchievementManager::Reported& done) {
    return Callback<bool>::Unowned([id, done](bool success) { done(id, success); });
}

} // namespace

void AchievementManager::IncrementAchievement(const std::string& id, int steps, Reported done) {
    if (Services::Games().IsSignedIn())
        Services::Games().IncrementAchievement(id, steps, WithId(id, done));
}

void AchievementManager::ReportAchievement(const std::string& id, double progress, Reported done) {
    // The swapped argument order selects the other overload, which does the sending. A progress of
    // 130 goes out as 100.
    ReportAchievement(id, std::move(done), std::min(progress, COMPLETE));
}

void AchievementManager::ReportAchievement(const std::string& id, Reported done, double progress) {
    Services::Games().ReportProgress(id, progress, WithId(id, done));
}

void AchievementManager::ShowAchievement() {
    Services::Games().ShowAchievements();
}

void AchievementManager::IsAchivementUnlocked(const std::string& id, Callback<bool> done) {
    // A signed-out player gets false at once, before this call returns. An id that is not in the
    // loaded list also counts as locked.
    if (!Services::Games().IsSignedIn())
        return done(false);
    using States = const std::vector<AchievementState>&;
    Services::Games().LoadAchievements(Callback<States>::Unowned([id, done](States states) {
        const auto found = std::ranges::find(states, id, &AchievementState::id);
        done(found != states.end() && found->IsCompleted());
    }));
}

void AchievementManager::CheckAchivementUnlocked(const std::string& first, const std::string& second,
                                                 const std::string& third, Callback<bool, bool, bool> done) {
    // Shared by the three callbacks, and kept alive by them until the last has answered.
    struct Answers {
        std::array<bool, 3> unlocked{};
        int missing = 3;
    };
    const auto answers = std::make_shared<Answers>();
    int place = 0;
    for (const std::string& id : {first, second, third})
        IsAchivementUnlocked(id, Callback<bool>::Unowned([answers, done, place = place++](bool isUnlocked) {
                                 answers->unlocked.at(place) = isUnlocked;
                                 if (--answers->missing == 0)
                                     std::apply(done, answers->unlocked);
                             }));
}

} // namespace game
