/*
 * Loads one language's texts from a JSON file into a map and serves look-ups by key through static
 * methods, which go to the single instance. Changing the language reloads the map, hands the
 * engine a translator and then raises OnLanguageChanged. GetLocalizedValue, Format and Count all
 * start from GetLocalizedValue_N and isolate Arabic last. LocalizedDataHolder keeps a separate
 * list of the English keys.
 */
#include "game/ui/text/Localizer.h"

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Json.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/common/Log.h"
#include "game/core/common/Singleton.h"

namespace game {
namespace {

/// The name of the language, which is in Arabic in every file.
constexpr std::string_view ARABIC_KEY = "ARABIC";

Global<std::vector<std::string>> englishKeys;

std::string LanguageFile(std::string_view name) {
    return fmt::format("Languages/{}.json", name);
}

// Gives nothing for a missing key, where GetLocalizedValue would give its complaint as if it were
// a text.
std::optional<std::string> Translate(std::string_view key) {
    return Localizer::HasKey(key) ? std::optional(Localizer::GetLocalizedValue(key)) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(Localizer);

void Localizer::Bind(Binder& scene) {
    scene.Value("language", _currentLanguage);
}

void Localizer::OnCreate() {
    DestroyIfDuplicate(*this);
    SetCurrentLanguage(CurrentLanguage());
}

Localizer::SupportedLanguage Localizer::CurrentLanguage() {
    const auto localizer = Instance();
    return localizer ? localizer->_currentLanguage : SupportedLanguage::English;
}

void Localizer::SetCurrentLanguage(SupportedLanguage language) {
    Localizer& localizer = *Instance();
    // Language and texts are in place before the event, because listeners such as BaseLocText look
    // their texts up during it. An instance must exist by now.
    localizer._currentLanguage = language;
    localizer.LoadLocalizedData(language);
    engine::ui::SetTranslator(Translate, IsArabic());
    OnLanguageChanged.Raise();
}

void Localizer::LoadLocalizedData(SupportedLanguage language) {
    LoadLocalizedData(engine::ToLower(engine::EnumName(language)));
}

void Localizer::LoadLocalizedData(std::string_view fileName) {
    const std::string file = LanguageFile(fileName);
    if (!engine::Assets::Exists(file)) {
        Log::PrintError("Cannot find file!");
        return;
    }
    engine::Guarded(typeid(*this), [&] {
        localizedText = engine::LoadJsonAsset<decltype(localizedText)::value_type>(file);
        Log::Print("Data loaded, dictionary contains: {} entries", localizedText->size());
    });
}

bool Localizer::HasKey(std::string_view key) {
    const auto localizer = Instance();
    return localizer && localizer->IsReady() && localizer->localizedText->contains(key);
}

std::string Localizer::GetLocalizedValue(std::string_view key, FormatOptions options) {
    const std::string text = GetLocalizedValue_N(key, options);
    // Bare keys and complaints are left without an isolate; the name of the Arabic language gets
    // one even while English shows.
    return HasKey(key) && (IsArabic() || key == ARABIC_KEY) ? engine::text::IsolateLines(text) : text;
}

std::string Localizer::GetLocalizedValue_N(std::string_view key, FormatOptions options) {
    const auto localizer = Instance();
    if (!localizer || !localizer->IsReady())
        return std::string(engine::Trim(key));
    if (const auto found = localizer->localizedText->find(key); found != localizer->localizedText->end())
        return GetStyledData(found->second, options);

    const std::string complaint = fmt::format("Key: '{}' not found!", key);
    Log::PrintWarning("{}", complaint);
    return complaint;
}

std::string Localizer::GetStyledData(std::string_view text, FormatOptions options) {
    switch (options) {
        case FormatOptions::ALL_UPPER_CASE: return engine::ToUpper(text);
        case FormatOptions::ALL_LOWER_CASE: return engine::ToLower(text);
        default: return std::string(text);
    }
}

std::string Localizer::Shape(std::string_view text) {
    return IsArabic() ? engine::text::IsolateLines(text) : std::string(text);
}

std::string Localizer::FillIn(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values)
        text = engine::ReplaceAll(text, fmt::format("{{{}}}", index++), value);
    return text;
}

std::size_t Localizer::PluralForm(SupportedLanguage language, long long count) {
    if (language != SupportedLanguage::Arabic)
        return count == 1 ? 0 : 1;
    // The remainder is negated rather than the count, whose lowest value has no positive
    // counterpart. In Arabic 103 leaves 3 and takes form 2, 111 leaves 11 and takes form 3, and
    // 102 leaves 2 but takes form 4, since only 1 and 2 themselves have forms of their own.
    const long long lastTwo = count < 0 ? -(count % 100) : count % 100;
    if (count == 1 || count == 2)
        return static_cast<std::size_t>(count - 1);
    if (lastTwo >= 3 && lastTwo <= 10)
        return 2;
    if (lastTwo >= 11)
        return 3;
    return 4;
}

std::string Localizer::Count(std::string_view key, long long count) {
    const std::vector<std::string> forms = engine::Split(GetLocalizedValue_N(key), '|');
    // Must come before size() - 1, which would wrap round on an empty list. With two forms, an
    // Arabic 5 asks for form 2 and gets form 1, the last.
    if (forms.empty())
        return CountText(count);
    return Shape(
        FillIn(forms.at(std::min(PluralForm(CurrentLanguage(), count), forms.size() - 1)), {CountText(count)}));
}

const std::vector<std::string>& LocalizedDataHolder::GetKeys() {
    if (englishKeys->empty())
        Refresh();
    return englishKeys;
}

void LocalizedDataHolder::Refresh() {
    const engine::Json texts = engine::LoadJsonAsset(LanguageFile("english"));
    // Cleared after the load, so that a load that throws keeps the old keys.
    englishKeys->clear();
    for (const auto& [key, text] : texts.Members())
        englishKeys->push_back(key);
}

} // namespace game
