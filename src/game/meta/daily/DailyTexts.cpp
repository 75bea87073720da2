#include "game/meta/daily/DailyTexts.h"

#include "game/ui/text/Localizer.h"

namespace game::DailyTexts {

std::string Clock(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ComeBack(int seconds, std::string_view reasonKey) {
    return Localizer::Shape(Localizer::GetLocalizedValue_N("COME_BACK_IN") + Clock(seconds) +
                            Localizer::GetLocalizedValue_N(reasonKey));
}

std::string Day(int day) {
    const std::string word = Localizer::GetLocalizedValue("DAY");
    return Localizer::IsArabic() ? fmt::format("{} {}", day, word) : fmt::format("{} {}", word, day);
}

} // namespace game::DailyTexts
