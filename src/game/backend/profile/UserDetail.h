#pragma once

#include "game/Engine.h"
#include "game/backend/profile/UserData.h"
#include "game/services/analytics/TriggerPoints.h"

namespace game {

struct GameUpdate;
struct PowerUpResponse;
struct UserdetailResponse;

/// Owns the player's profile: loads it or makes a new one, saves it, and takes the server's copy into it.
class UserDetail : public Component {
public:
    static constexpr int PowerupDefaultLevel = 1;

    /// Raised when the server's copy has been applied.
    static inline Event<> onUserDetailGet;

    static Ref<UserDetail> GetInstance() { return engine::FindSingleton<UserDetail>(); }
    static UserData& Profile() { return GetInstance()->userData; }
    /// Takes coins that the caller has made sure the player holds, and reports where they went.
    static void SpendCoins(int coins, CoinDecreasedTriggerPoint where);

    /// Happens by itself on pausing, on quitting and with every upload. False when it could not be written; it is
    /// then tried again in a while, until it succeeds.
    bool Save();

    /// Both of the next two: the profile of a new player, who keeps what was paid for.
    void InitialiseUserDetail();
    void InitializeUserDetail();
    void InitialisePowerUpDetail();
    /// Seven new power-ups, none of them upgraded.
    void MakePowerUps();
    /// Puts back, as new, the power-ups that a saved profile has lost, and leaves the seven in their order.
    void AddMissingPowerUps();
    void InitialiseCharacterDetail();
    /// Puts back, locked, the characters that a saved profile has lost.
    void AddMissingCharacters();
    void InitEnvironmetDetails();
    /// Puts back, as they are shipped, the cities that a saved profile has lost.
    void AddMissingCities();
    static void InitializePowerUp(UserData& data);
    static PowerupType GetPoweruptype(int position);
    static void SetPowerUpNameandDescription(Powerup& powerup);
    /// One level up, saved at once.
    void UpdatePowerUp(PowerupType type);

    /// The profile's part of a game over.
    void StoreGameDetails(int coinCount, int score);
    void SendFacebookNotification(int newScore, int oldScore);
    /// Whether the run beat an earlier best, also after it has been stored as the new one.
    bool IsHighScore() const;
    static std::string GetRunStats();
    static std::string GetSwipeCount();
    /// The run's distance, and the seconds part of its duration.
    static std::pair<int, int> GetRunDurationInfo();

    /// Ignores a reply that is not the signed-in user's.
    void SetUserDetail(const UserdetailResponse& reply);
    void InitialiseUserDetail(const UserdetailResponse& reply) { SetUserDetail(reply); }
    /// Ignores a list that is too short.
    void SetPowerupDetail(const PowerUpResponse& reply);
    void UpdatePowerUpdetail(const PowerUpResponse& reply) { SetPowerupDetail(reply); }
    /// Asks the server for the characters; they stay as they are until it has answered.
    void SetCharacterDetail();
    void UpdateUser(const GameUpdate& update);

    UserData userData;

    // The account that is waiting to be linked.
    int loginType = 0;
    std::string accountId;
    std::string name;
    bool isGetServerDataPending = false;

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }
    void SaveGoods() { Save(); }
    void RetrySave();

    void ForgetPreviousUser();
    void MergeCharacters(const UserdetailResponse& reply);
    void MergeCities(const UserdetailResponse& reply);
    void OnCharactersReceived(const UserdetailResponse& reply);
    void ReportMissedUnlocks(const UserdetailResponse& reply) const;
    void ForgetStoredRun() { bestBeforeRun.reset(); }

    /// Known from the end of a run until the next is prepared.
    std::optional<int> bestBeforeRun;
    bool isRetryDue = false;
};

} // namespace game
