/*
 * Reads insets from one, two or four numbers and rejects other counts.
 */
#include "engine/ui/Box.h"

#include "engine/scene/Values.h"

namespace engine::ui {

bool ParseValue(std::string_view text, Insets& insets) {
    std::vector<float> numbers;
    if (!engine::ParseValue(text, numbers))
        return false;
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        return false;
    // The modulo repeats short lists: "10 20" gives left 10, top 20, right 10, bottom 20.
    insets = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

} // namespace engine::ui
