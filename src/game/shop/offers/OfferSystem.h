#pragma once

#include "engine/scene/Template.h"
#include "game/shop/offers/OfferLook.h"
#include "game/shop/offers/TimedOffer.h"
#include "game/ui/text/RemoteText.h"

/// Promotions whose look is downloaded. They sell nothing themselves.
namespace game::NormalOffers {

/// An entry of the remote value "other_offers".
struct Offer : OfferTerms {
    /// The title, shown as it is written.
    RemoteText offerName;
    int version = 0;

    // The names of its assets in the bundle, by the English name.
    std::string canvasName() const { return "OfferCanvas " + offerName.english; }
    std::string buttonName() const { return "OfferButton " + offerName.english; }

    void Fields(engine::JsonFields& f) {
        OfferTerms::Fields(f);
        f("offerName", offerName)("version", version);
    }
};

class OfferSetup;

class OfferScreen : public QueuedScreen {
public:
    void Initialize(const Offer& offer, const OfferLook& offerLook, OfferSetup& setup);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowTexts();
    void OnTimeUpdate(const std::string& remainingTime);

    Ref<engine::ui::Text> offerName, description, remainingTimeText;
    Ref<engine::ui::Image> picture;
    RemoteText title;
    OfferLook look;
};

class OfferSetup : public TimedOffer {
public:
    /// `button` may be empty.
    void InitializeOffer(const Offer& data, const OfferLook& look, Ref<OfferButton> button);
    /// An offer without a button is gone afterwards.
    void Close() override;

private:
    void Bind(Binder& scene) override;
    void OnStart() override { JoinQueue(); }

    Ref<OfferScreen> offerScreen;
    bool hasIcon = false;
};

/// Downloads the running offers, and makes each one's pop-up below its own object.
class OfferSystem : public Component {
public:
    static Ref<OfferSystem> Instance() { return engine::FindSingleton<OfferSystem>(); }

    static bool IsOfferActive(const Offer& offer) { return offer.IsRunning(); }
    static void ClearCache();

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override { StartRoutine(OnFetch()); }

    Routine OnFetch();
    void CreateOffer(const Offer& offer, const AssetBundle& bundle);

    engine::Template canvas, button;
    Ref<Object> parentPanel;
};

} // namespace game::NormalOffers
