/*
 * Builds the requests that list and update challenges but doesn't send them; the caller attaches
 * handlers and sends the returned object.
 */
#pragma once

#include "game/backend/rest/BaseHandler.h"

namespace game {

struct ChallengeResponse;

class ChallengeModule {
public:
    using ChallengeList = PreparedRequest<ChallengeResponse>;

    static ChallengeList CreateChallengeListRequest() {
        return ChallengeList(Parameters::Identified().Method("user.challengeList"));
    }
    // Accepts whatever type engine::ToJsonText can take, and sends it as one text parameter.
    template <class UpdateChallengeList>
    static ChallengeList CreateChallengeUpdateRequest(const UpdateChallengeList& update) {
        return ChallengeList(
            Parameters::Identified().Add("data", engine::ToJsonText(update)).Method("user.challengeUpdate"));
    }
};

} // namespace game
