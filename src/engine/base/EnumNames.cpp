/*
 * Turns the compiler's spelling of a list of enum values into a table of names, and searches that
 * table by name.
 */
#include "engine/base/EnumNames.h"

#include <algorithm>

namespace engine::detail {

// The spelling ends in "VALUES = <game::Lane::Left, game::Lane::Right, (game::Lane)2, 3>]", give or take brackets.
EnumNameTable ReadEnumNames(std::string_view spelling) {
    spelling = spelling.substr(0, spelling.find_last_of(">}"));
    EnumNameTable names;
    for (std::string_view& name : names) {
        const std::string_view item = spelling.substr(0, spelling.find(','));
        // The last item has no comma after it; min stops the cut at the end, and further rounds
        // read empty items.
        spelling.remove_prefix(std::min(item.size() + 1, spelling.size()));
        // "game::Lane::Left" leaves "Left", while "(game::Lane)2" leaves "2", whose digit keeps
        // the entry empty.
        const std::string_view last = item.substr(item.find_last_of(":) <{") + 1);
        if (!last.empty() && (last.front() < '0' || last.front() > '9'))
            name = last;
    }
    return names;
}

int FindEnumName(const EnumNameTable& names, std::string_view name) {
    // Unnamed values are empty entries, so an empty name would otherwise match one.
    const auto found = std::ranges::find(names, name);
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace engine::detail
