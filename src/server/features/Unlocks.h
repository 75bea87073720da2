#pragma once

#include "server/Call.h"

namespace server {

// The caller's characters and cities, all of them in id order, as the user detail lists them.
Json CharacterList(Call& call);
Json LocationList(Call& call);

/// For the caller, and for good.
void UnlockLocation(Call& call, int locationId);

} // namespace server
