/*
 * Builds the mission requests and returns each one as a PreparedRequest to the caller instead of
 * sending it; an update travels as JSON text in the single field "data".
 */
#pragma once

#include "game/backend/rest/BaseHandler.h"

namespace game {

struct MissionResponse;

class MissionModule {
public:
    using MissionList = PreparedRequest<MissionResponse>;

    static MissionList CreateMissionListRequest() {
        return MissionList(Parameters::Identified().Method("user.missionList"));
    }
    template <class SetMissionUpdate>
    static MissionList CreateMissionUpdateRequest(const SetMissionUpdate& update) {
        return MissionList(
            Parameters::Identified().Method("user.missionUpdate").Add("data", engine::ToJsonText(update, true)));
    }
};

} // namespace game
