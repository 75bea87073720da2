#pragma once

#include <string>

namespace engine {
class JsonFields;
}

namespace game {

/// The remote configuration's "environment_loop". Only the sequence has an effect.
struct RoadData {
    /// The cities' initials in the order in which the road visits them, as in "J,D,A,T,R".
    std::string sequence;
    int tunnel_length = 0;
    int road_length = 0;

    void Fields(engine::JsonFields& f);
};

} // namespace game
