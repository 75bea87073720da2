/*
 * Turns a bilingual text into the one to display.
 */
#include "game/meta/goals/GoalText.h"

#include "engine/storage/Json.h"
#include "game/backend/profile/UserDetail.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

std::string GoalText::GetText(int target) const {
    const std::string& text = UserDetail::Profile().isSelectedEnglishLanguage ? english : arabic;
    // The number is filled in before shaping, so that Shape() works on the whole finished
    // sentence.
    return Localizer::Shape(Localizer::FillIn(text, {CountText(target)}));
}

void GoalText::Fields(engine::JsonFields& f) {
    f("english", english)("arabic", arabic);
}

} // namespace game
