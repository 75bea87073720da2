#pragma once

#include "game/Engine.h"

namespace game {

/// Overwrites the catalogue's amounts and the boosters' prices with those of the remote configuration.
class ShopRemoteConfig : public Component {
public:
    /// Takes the JSON of "shop_rewards". A missing list is an empty one, and a malformed entry is skipped.
    static void Apply(std::string_view shopRewards);

private:
    void OnStart() override { StartRoutine(ApplyOnceFetched()); }
    Routine ApplyOnceFetched();
};

} // namespace game
