#pragma once

#include "game/shop/offers/INotification.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Text;
}

namespace game {

/// A home-screen notice that claims the server's special reward when it is closed. Nothing queues it yet.
class SpecialRewardScreen : public ScreenBase, public INotification {
public:
    void InitializeData(std::string_view title, std::string_view description, std::string_view buttonContent,
                        int rewardCoins);
    void ShowNotification(Action onClose) override;
    /// Claims once for each showing.
    void Close() override;
    void Deactivate() override { Close(); }
    static void OnShopClick();

private:
    void Bind(Binder& scene) override;
    void OnClaimAnswered(int coins);

    Ref<engine::ui::Text> titleText, descriptionText, buttonText, coinText;
    Action onCloseAction;
    bool isUnclaimed = false;
};

} // namespace game
