#pragma once

#include "platform/Services.h"

namespace platform {

struct AchievementState {
    std::string id;
    double percentCompleted = 0;

    bool IsCompleted() const { return percentCompleted >= 100; }
};

/// The platform's player account, with its achievements and leaderboards.
class GameServices : public engine::System {
public:
    /// A silent sign-in shows nothing, and succeeds only for a player who has signed in before.
    virtual void SignIn(bool interactive, engine::Callback<bool> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty when signed out. With `IdentityToken` it signs the player in to the backend, so never log it.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    /// The services' signed word for `PlayerId`, which the backend needs beside it. Empty when signed out; never log
    /// it.
    virtual std::string IdentityToken() const = 0;

    // Progress never falls. Both fail for a player who is signed out, and for an unknown id.
    virtual void ReportProgress(std::string_view id, double percent, engine::Callback<bool> done) = 0;
    virtual void IncrementAchievement(std::string_view id, int steps, engine::Callback<bool> done) = 0;
    /// The list is empty on a failure.
    virtual void LoadAchievements(engine::Callback<const std::vector<AchievementState>&> done) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

} // namespace platform
