/*
 * Keeps the chosen language in the profile and passes it on from there: the Localizer, analytics
 * and the server hear of it once the profile has changed.
 */
#include "game/ui/text/LanguageChoice.h"

#include "game/backend/login/UserLogin.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/RestApiMethods.h"
#include "game/core/common/Log.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/text/Localizer.h"

namespace game::LanguageChoice {

namespace Name = AnalyticParameterName;

void ApplyProfile() {
    using enum Localizer::SupportedLanguage;
    Localizer::SetCurrentLanguage(UserDetail::Profile().isSelectedEnglishLanguage ? English : Arabic);
}

bool Choose(bool english, std::string_view analyticsScreen) {
    // Writes the new choice and compares the old one with it in a single step, so choosing the
    // current language ends here with nothing reported. The write comes first because ApplyProfile
    // and ReportToAnalytics read the profile, not the argument.
    if (std::exchange(UserDetail::Profile().isSelectedEnglishLanguage, english) == english)
        return false;
    ApplyProfile();
    ReportToAnalytics();
    // Offline the request would only put up an error; the next upload carries the language.
    if (UserLogin::IsLoggedIn && InternetConnection::IsAvailable())
        RestApiMethods::UpdateLanguage(
            [](BadRequestType) { Log::Print("Could not update selected language to server"); }, {});
    AnalyticManager::ReportButton(analyticsScreen, Name::Language_Change);
    return true;
}

void ReportToAnalytics() {
    AnalyticManager::Report(Name::Language,
                            UserDetail::Profile().isSelectedEnglishLanguage ? Name::English : Name::Arabic);
}

} // namespace game::LanguageChoice
