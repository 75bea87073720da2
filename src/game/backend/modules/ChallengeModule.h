#pragma once

#include "game/backend/rest/BaseHandler.h"

namespace game {

struct ChallengeResponse;
struct UpdateChallengeList;

class ChallengeModule {
public:
    using ChallengeList = PreparedRequest<ChallengeResponse>;

    static ChallengeList CreateChallengeListRequest();
    static ChallengeList CreateChallengeUpdateRequest(const UpdateChallengeList& update);
};

} // namespace game
