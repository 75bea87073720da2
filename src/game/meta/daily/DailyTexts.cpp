#include "game/meta/daily/DailyTexts.h"

#include "game/ui/text/Localizer.h"

namespace game::DailyTexts {

std::string Clock(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ComeBack(int seconds, std::string_view reasonKey) {
    const std::string comeBack = Localizer::GetLocalizedValue("COME_BACK_IN");
    const std::string reason = Localizer::GetLocalizedValue(reasonKey);
    return Localizer::IsArabic() ? reason + Clock(seconds) + comeBack : comeBack + Clock(seconds) + reason;
}

std::string Day(int day) {
    const std::string word = Localizer::GetLocalizedValue("DAY");
    return Localizer::IsArabic() ? fmt::format("{} {}", day, word) : fmt::format("{} {}", word, day);
}

} // namespace game::DailyTexts
