#pragma once

#include <string_view>

/// The player's choice between English and Arabic, which lives in the profile.
namespace game::LanguageChoice {

void ApplyProfile();
/// Switches at once, and tells analytics and the server. Returns false when that is the language already.
bool Choose(bool english, std::string_view analyticsScreen);
void ReportToAnalytics();

} // namespace game::LanguageChoice
