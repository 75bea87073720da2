#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace platform::local {

/// What the ad stand-in shows in place of an ad: a few seconds over the whole game, which can be cut short.
class TestAd final : public engine::Component {
public:
    static constexpr float LENGTH = 4;

    /// `closed` learns whether it ran to its end.
    static TestAd& Show(bool isRewarded, engine::Callback<bool> closed);
    void Skip() { Close(false); }

private:
    void Bind(engine::Binder& scene) override;
    /// Before the game, which must not see the back key.
    int UpdateOrder() const override { return -1000; }
    void OnUpdate() override;
    void Close(bool finished);

    engine::Ref<engine::ui::Text> secondsLeft;
    engine::Ref<engine::ui::Image> progress;
    engine::Ref<engine::Object> rewardHint;
    engine::Callback<bool> closed;
    float elapsed = 0;
};

} // namespace platform::local
