#pragma once

#include "engine/ui/Sprite.h"
#include "game/hud/revive/ReviveOffer.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// Offers one of a VIP's free revives, of which each tier has one more in every run. It has no time limit.
class VipReviveScreen : public ReviveOffer {
public:
    static inline Event<> onReviveSuccessful;

    void Activate() override;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    void ResetSubscriptionReviveCount();
    void SetVipBadgeAndMessage(int vip_type);
    void OnClickReviveButton();
    void OnClickClose();

    Ref<engine::ui::Image> vipBadgeImage;
    Ref<engine::ui::Text> titleText, messageText;
    std::vector<engine::ui::Sprite> vipBadgeSprites;
};

} // namespace game
