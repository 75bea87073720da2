#pragma once

#include "game/backend/models/AccountModels.h"
#include "game/backend/rest/BaseHandler.h"

namespace game {

class DeviceInfoModule {
public:
    /// `userId` is 0 before the first login.
    static PreparedRequest<DeviceInfoResponse> CreateRequest(int userId);
};

} // namespace game
