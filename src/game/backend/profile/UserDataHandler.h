#pragma once

#include "game/Engine.h"

namespace game {

/// Two operations for a support screen's buttons: fetch the server's data, and start afresh from it.
class UserDataHandler : public Component {
public:
    /// Raised when both halves of the data have arrived, or when the login has created a new user.
    static inline Event<> onServerdataLoaded;

    void GetUserDetail();
    void ClearUserData();

private:
    void Bind(Binder& scene) override;
    void LoginUser(int loginType, const std::string& token, Action isDone);
    void Fetch();
    void OnFetchAnswered(bool succeeded);
    void OnUserDataLoaded();
    void OnLoggedInAfresh();

    bool isGettingDataFailure = false;
    int serverApiCallCount = 0;
};

} // namespace game
