#pragma once

#include "game/Engine.h"
#include "game/ui/text/Counts.h"

#include <map>

namespace game {

enum class FormatOptions { DEFAULT, ALL_LOWER_CASE, ALL_UPPER_CASE };

/// The current language and its texts. Labels with a `key` in their markup follow it by themselves.
class Localizer : public Component {
public:
    enum class SupportedLanguage { English = 1, French = 2, Arabic = 3 };

    /// After every `SetCurrentLanguage`, also to the same language.
    static inline Event<> OnLanguageChanged;

    static Ref<Localizer> Instance() { return engine::FindSingleton<Localizer>(); }
    static SupportedLanguage CurrentLanguage();
    static void SetCurrentLanguage(SupportedLanguage language);
    static bool IsArabic() { return CurrentLanguage() == SupportedLanguage::Arabic; }

    /// Arabic comes as an isolate: pieces that are joined show from left to right in the order of joining, and each
    /// reads correctly in itself.
    static std::string GetLocalizedValue(std::string_view key, FormatOptions options = FormatOptions::DEFAULT);
    /// The bare text: pieces that are joined read as one sentence.
    static std::string GetLocalizedValue_N(std::string_view key, FormatOptions options = FormatOptions::DEFAULT);
    static std::string GetLocalizedValueForNotification(std::string_view key,
                                                        FormatOptions options = FormatOptions::DEFAULT) {
        return GetLocalizedValue_N(key, options);
    }
    /// The key's text with "{0}", "{1}" and so on filled in, counts as every text writes them.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return Shape(FillIn(GetLocalizedValue_N(key), {Written(args)...}));
    }
    /// The key's text for so many of a thing, "{0}" filled in. Its forms are apart by "|", in the order of
    /// `PluralForm`: a count takes the form that its language's grammar gives it, or the last one there is.
    static std::string Count(std::string_view key, long long count);
    /// Which form of a word goes with a count. English: 1, and the rest. Arabic: 1, 2, those that end in 3 to 10, those
    /// that end in 11 to 99, and the rest (0, 100, 101 ...), which take the singular.
    static std::size_t PluralForm(SupportedLanguage language, long long count);
    static bool HasKey(std::string_view key);

    static std::string GetStyledData(std::string_view text, FormatOptions options);
    /// Makes an isolate of a text that did not come from a language file, if the language is Arabic.
    static std::string Shape(std::string_view text);
    static std::string FillIn(std::string text, std::initializer_list<std::string> values);

    /// A missing or damaged file leaves the texts as they were.
    void LoadLocalizedData(SupportedLanguage language);
    void LoadLocalizedData(std::string_view fileName);
    bool IsReady() const { return localizedText.has_value(); }

private:
    template <class T>
    static std::string Written(const T& value) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            return CountText(value);
        else
            return fmt::to_string(value);
    }

    void Bind(Binder& scene) override;
    void OnCreate() override;

    SupportedLanguage _currentLanguage = SupportedLanguage::English;
    std::optional<std::map<std::string, std::string, std::less<>>> localizedText;
};

/// The keys of the English file, in its order.
class LocalizedDataHolder {
public:
    static const std::vector<std::string>& GetKeys();
    static void Refresh();
};

} // namespace game
