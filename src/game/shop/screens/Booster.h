#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/companion/tables/AttributeType.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ShopBoostersScreen;

/// The card that sells one attribute's next level, for coins alone.
class Booster : public Component {
public:
    void Initialize(AttributeType type, ShopBoostersScreen& parent);
    /// Whether the coins suffice, and how many are missing.
    std::pair<bool, int> CanUpgrade() const;

private:
    static inline Global<bool> IapDpShown;

    void Bind(Binder& scene) override;
    void UpdateInfo();
    void SetCost();
    int Level() const;
    /// Of the next level, or of the highest once that is reached.
    int Price() const;
    void OnUpgradeClick();
    void Upgrade();
    static void OfferCoins(int missing);

    Ref<engine::ui::Image> icon, level;
    Ref<engine::ui::Text> nameText, descriptionText, coinCost, levelText;
    Ref<engine::ui::Button> upgradeBtn;
    engine::ui::Sprite normalSprite, maxedOutSprite;
    Ref<ShopBoostersScreen> parentObject;
    AttributeType boosterType{};
};

} // namespace game
