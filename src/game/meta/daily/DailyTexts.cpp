/*
 * Puts localized words and numbers together into the lines that show a countdown or a day.
 */
#include "game/meta/daily/DailyTexts.h"

#include "engine/dates/DateTime.h"
#include "game/ui/text/Localizer.h"

namespace game::DailyTexts {

std::string Clock(int seconds) {
    return engine::TimeSpan::FromSeconds(seconds).Clock();
}

std::string ComeBack(int seconds, std::string_view reasonKey) {
    return Localizer::Shape(Localizer::GetLocalizedValue_N("COME_BACK_IN") + Clock(seconds) +
                            Localizer::GetLocalizedValue_N(reasonKey));
}

std::string Day(int day, int arabicGap) {
    const std::string word = Localizer::GetLocalizedValue("DAY");
    // Padding an empty string to arabicGap makes the blanks: day 3 with a gap of 2 gives 3, two
    // blanks, then the word.
    return Localizer::IsArabic() ? fmt::format("{}{:{}}{}", day, "", arabicGap, word) : fmt::format("{} {}", word, day);
}

} // namespace game::DailyTexts
