#pragma once

#include "game/Engine.h"
#include "game/backend/models/IapModels.h"

namespace engine::ui {
class Image;
class Sprite;
class Text;
} // namespace engine::ui

namespace game {

/// The row above a section of the offers.
class ShopHeader : public Component {
public:
    void Initialize(std::string_view titleKey, const engine::ui::Sprite& background, Color titleColor);

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Image> bgImage;
    Ref<engine::ui::Text> header;
};

/// What every card of the offers has. A purchase may outlast its card, so what follows one never needs the card.
class OfferCard : public Component {
protected:
    void Bind(Binder& scene) override;
    void SetItemInfo(const BaseIap& entry);
    void SetItemPrice();
    /// The store may come up while the card shows, after an offline start.
    void OnUpdate() override;
    virtual void OnBuyClick() = 0;
    void BuyConsumable(Callback<bool> onSuccess) const;

    BaseIap item;

private:
    Ref<engine::ui::Image> icon;
    Ref<engine::ui::Text> nameText, description, priceText;
    bool shownPrice = false;
};

class BaseAbstractPack : public OfferCard {
public:
    void Initialize(const Pack& pack);

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Text> countText;
};

class CoinPack : public BaseAbstractPack {
    void OnBuyClick() override;
};

class FeatherPack : public BaseAbstractPack {
    void OnBuyClick() override;
};

class CarpetPack : public BaseAbstractPack {
    void OnBuyClick() override;
};

/// Coins, feathers, head starts and carpets, more of each with every VIP tier.
class ExcitingBundle : public OfferCard {
public:
    void Initialize(const IapBundle& bundle);

private:
    void Bind(Binder& scene) override;
    void OnBuyClick() override;
    void SetInfo();

    Ref<engine::ui::Text> coinCountText, featherCountText, headStartCountText, carpetCountText;
};

/// No ads, or double coins, for good.
class PremiumPack : public OfferCard {
public:
    void Initialize(const IapPermanentPurchas& entry);

private:
    void Bind(Binder& scene) override;
    void OnBuyClick() override;
    void SetItemPurchaseState();

    Ref<Object> buyBtn, purchased;
};

} // namespace game
