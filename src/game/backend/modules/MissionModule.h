#pragma once

#include "game/backend/rest/BaseHandler.h"

namespace game {

struct MissionResponse;
struct SetMissionUpdate;

class MissionModule {
public:
    using MissionList = PreparedRequest<MissionResponse>;

    static MissionList CreateMissionListRequest();
    static MissionList CreateMissionUpdateRequest(const SetMissionUpdate& update);
};

} // namespace game
