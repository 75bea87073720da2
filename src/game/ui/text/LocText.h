#pragma once

#include "game/ui/text/Localizer.h"

namespace engine::ui {
class Text;
}

namespace game {

/// Rewrites its label each time it is enabled and when the language changes, whatever code has put there since.
/// A label that needs neither that nor a change of case does with a plain `key`.
class BaseLocText : public Component {
public:
    using FormatOptions = game::FormatOptions;

    /// Shows at the next refresh.
    void SetKey(std::string newKey) { key = std::move(newKey); }
    void LocalizeText();

protected:
    virtual std::string LookUp() const = 0;

    std::string key;
    FormatOptions options = FormatOptions::DEFAULT;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::ui::Text> text;
};

class LocText : public BaseLocText {
    std::string LookUp() const override { return Localizer::GetLocalizedValue(key, options); }
};

class LocTextTMP : public LocText {};

class LocTextRTL : public BaseLocText {
    std::string LookUp() const override { return Localizer::GetLocalizedValue_N(key, options); }
};

} // namespace game
