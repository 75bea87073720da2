#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace platform::local {

/// The small panel that a stand-in shows above the whole game, where the real service would show its own.
class Sheet final : public engine::Component {
public:
    struct Content {
        std::string titleKey;
        std::string heading, body;
        /// A text of the game's tables, in place of `body`.
        std::string bodyKey;
        /// Without one, the sheet can only be closed.
        std::string confirmKey;
    };

    /// `closed` learns whether the player confirmed.
    static void Show(const Content& content, engine::Callback<bool> closed = {});

private:
    void Bind(engine::Binder& scene) override;
    /// Before the game, which must not get a back key that was meant for the sheet.
    int UpdateOrder() const override { return -1000; }
    void OnUpdate() override;
    void Close(bool confirmed);

    engine::Ref<engine::ui::Text> title, heading, body, confirmLabel;
    engine::Ref<engine::Object> confirmButton;
    engine::Callback<bool> closed;
};

} // namespace platform::local
