#include "platform/GameServices.h"

#include "engine/crypto/Crypto.h"

#include "platform/local/AchievementSheet.h"
#include "platform/local/Install.h"
#include "platform/local/Sheet.h"
#include "platform/local/StandIn.h"
#include "platform/local/TestAccounts.h"

#include <map>

namespace platform::local {

namespace {

constexpr double COMPLETE = 100;

struct Goal {
    std::string id, textKey;
    /// How many increments complete it.
    int steps = 1;

    void Fields(engine::JsonFields& f) { f("id", id)("textKey", textKey)("steps", steps); }
};

/// The key that the services share with the local backend.
struct SharedKey {
    std::string tokenKey;

    void Fields(engine::JsonFields& f) { f("tokenKey", tokenKey); }
};

struct SavedAccount {
    std::map<std::string, double> percentById;

    void Fields(engine::JsonFields& f) { f("achievements", percentById); }
};

class LocalGames final : public GameServices {
    void SignIn(bool interactive, engine::Callback<bool> done) override {
        // A sign-in never lapses by itself: the game would take that for a sign-out and start a new player.
        if (signedIn || !interactive || standIn.IsRefusing())
            return Answer(done, signedIn);
        Sheet::Show({.titleKey = "TEST_GAME_SERVICES", .heading = account.name, .confirmKey = "SHEET_SIGN_IN"},
                    {this, [this, done](bool confirmed) {
                         SetSignedIn(confirmed);
                         Answer(done, confirmed);
                     }});
    }

    void SignOut() override { SetSignedIn(false); }
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerId() const override { return signedIn ? account.id : ""; }
    std::string PlayerName() const override { return signedIn ? account.name : ""; }

    /// The account's id under the services' signature, which the local backend checks where a real one would ask the
    /// services. It is signed on each call, so a session that an older build kept, without a token, is vouched for as
    /// it stands.
    std::string IdentityToken() const override {
        if (!signedIn)
            return "";
        return engine::crypto::SignedToken(shared.tokenKey, account.id);
    }

    void ReportProgress(std::string_view id, double percent, engine::Callback<bool> done) override {
        const bool accepted = IsServing() && FindGoal(id);
        if (accepted && percent > Percent(id)) {
            saved.percentById[std::string(id)] = std::min(percent, COMPLETE);
            standIn.Save(saved);
        }
        Answer(done, accepted);
    }

    void IncrementAchievement(std::string_view id, int steps, engine::Callback<bool> done) override {
        const Goal* goal = FindGoal(id);
        if (!goal)
            return Answer(done, false);
        const double stepsSoFar = std::round(Percent(id) / COMPLETE * goal->steps);
        ReportProgress(id, COMPLETE * (stepsSoFar + steps) / goal->steps, done);
    }

    void LoadAchievements(engine::Callback<const std::vector<AchievementState>&> done) override {
        std::vector<AchievementState> states;
        if (IsServing())
            for (const Goal& goal : goals)
                states.push_back({goal.id, Percent(goal.id)});
        standIn.Answer({this, [done, states] { done(states); }});
    }

    void ShowAchievements() override {
        if (!IsServing())
            return;
        AchievementSheet& sheet = AchievementSheet::Show(account.name);
        for (const Goal& goal : goals)
            sheet.Add(goal.textKey, Percent(goal.id));
    }

    void ShowLeaderboards() override {
        if (IsServing())
            Sheet::Show({.titleKey = "TEST_GAME_SERVICES", .heading = account.name});
    }

    bool IsServing() const { return signedIn && !standIn.IsRefusing(); }

    void SetSignedIn(bool value) {
        signedIn = value;
        if (signedIn)
            engine::WriteFile(sessionFile, "");
        else
            engine::RemoveFile(sessionFile);
    }

    void Answer(engine::Callback<bool> done, bool success) {
        standIn.Answer({this, [done, success] { done(success); }});
    }

    const Goal* FindGoal(std::string_view id) const {
        const auto found = std::ranges::find(goals, id, &Goal::id);
        return found == goals.end() ? nullptr : &*found;
    }

    double Percent(std::string_view id) const {
        const auto found = saved.percentById.find(std::string(id));
        return found == saved.percentById.end() ? 0 : found->second;
    }

    StandIn standIn{"games"};
    /// That it exists is all it says, so no damage to a file can sign the player out.
    const std::filesystem::path sessionFile = standIn.File(".session");
    bool signedIn = engine::FileExists(sessionFile);
    SavedAccount saved = standIn.Load<SavedAccount>();
    const TestAccount account = TestAccounts::Load().games;
    const SharedKey shared = engine::LoadJsonAsset<SharedKey>("server/games.json");
    const std::vector<Goal> goals = engine::LoadJsonAsset<std::vector<Goal>>("settings/achievements.json");
};

} // namespace

void InstallGames() {
    Services::Provide<GameServices>(std::make_unique<LocalGames>());
}

} // namespace platform::local
