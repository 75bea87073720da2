#pragma once

#include "game/shop/offers/TimedOffer.h"
#include "game/ui/text/RemoteText.h"

namespace game {

struct Goods;

/// An entry of the remote value "iap_offers". The player gets the rewards that it shows, whatever else the product
/// holds in the catalogue.
struct IapOfferData : OfferTerms {
    int coinsReward = 0;
    int xpReward = 0;
    int sorrikFoodReward = 0;
    /// Shown as they are written, in the player's language where they come in both.
    RemoteText title, description;
    /// The store's product index.
    int androidIapId = 0;
    int iosIapId = 0;

    // The names of its templates, by the English title.
    std::string addressableBundleName() const { return "IapOffer_" + title.english; }
    std::string addressableBundleButtonName() const { return "IapOfferButton_" + title.english; }

    Goods Rewards() const;

    void Fields(engine::JsonFields& f);
};

class IapOffer;

class IapOfferScreen : public QueuedScreen {
public:
    void Initialize(const IapOfferData& data, IapOffer& offer);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowTexts();
    void OnTimeUpdate(const std::string& remaining);
    void ShowTimer();
    void OnClickBuy();

    Ref<engine::ui::Text> title, description, timer, coinReward, xpReward, sorrikFood, priceText;
    IapOfferData offerData;
    /// The countdown's last figure, written again in the new language when the language changes.
    std::string remainingTime;
};

/// One store product, on offer for a limited time.
class IapOffer : public TimedOffer {
public:
    /// `button` may be empty.
    void Initialize(const IapOfferData& data, Ref<OfferButton> button);

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    Ref<IapOfferScreen> offerScreen;
};

/// Makes the running offers below its own object, from the templates that their titles name in `folder`.
class IapOfferManager : public Component {
public:
    static bool IsOfferActive(const IapOfferData& offer);

private:
    void Bind(Binder& scene) override;
    void OnStart() override { StartRoutine(FetchData()); }

    Routine FetchData();
    void CreateOffer(const IapOfferData& offer);
    Ref<Object> Instantiate(const std::string& name, Object& parent) const;

    std::string folder;
    Ref<Object> contentRoot;
};

} // namespace game
