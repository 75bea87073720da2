/*
 * Turns remote offer entries into pop-ups dressed with downloaded pictures and words. OfferSystem
 * waits for remote configuration, requests a bundle for each running entry, and builds the pop-up
 * when that bundle arrives. OfferSetup keeps the countdown and OfferScreen listens to it for the
 * remaining time.
 */
#include "game/shop/offers/OfferSystem.h"

#include "engine/ui/Widgets.h"
#include "game/backend/config/AssetBundleManager.h"
#include "game/core/common/Log.h"
#include "game/shop/offers/OfferEntries.h"
#include "game/ui/text/Localizer.h"

namespace game::NormalOffers {

REGISTER_COMPONENT(OfferScreen);
REGISTER_COMPONENT(OfferSetup);
REGISTER_COMPONENT(OfferSystem);

void OfferScreen::Bind(Binder& scene) {
    QueuedScreen::Bind(scene);
    scene.Field("offerName", offerName);
    scene.Field("description", description);
    scene.Field("remainingTimeText", remainingTimeText);
    scene.Field("picture", picture);
}

void OfferScreen::Initialize(const Offer& offer, const OfferLook& offerLook, OfferSetup& setup) {
    title = offer.offerName;
    look = offerLook;
    look.ShowOn(*picture);
    // Filled in by hand once, so the text does not have to wait for the first update.
    OnTimeUpdate(setup.RemainingTime());
    setup.timeUpdate.Add({this, &OfferScreen::OnTimeUpdate});
}

// The texts are written on each enabling, because a language change is not heard while the screen
// is disabled.
void OfferScreen::OnEnable() {
    ShowTexts();
    Localizer::OnLanguageChanged.Add({this, &OfferScreen::ShowTexts});
}

void OfferScreen::OnDisable() {
    Localizer::OnLanguageChanged.Remove({this, &OfferScreen::ShowTexts});
}

void OfferScreen::ShowTexts() {
    offerName->SetText(title.Shown());
    description->SetText(look.Text().Shown());
}

void OfferScreen::OnTimeUpdate(const std::string& remainingTime) {
    remainingTimeText->SetText(remainingTime);
    // The parent is switched along with the text, so an empty time hides everything that surrounds
    // it too.
    remainingTimeText->GetObject().Parent()->SetActive(!remainingTime.empty());
}

void OfferSetup::Bind(Binder& scene) {
    scene.Field("offerScreen", offerScreen);
}

void OfferSetup::InitializeOffer(const Offer& data, const OfferLook& look, Ref<OfferButton> button) {
    GetObject().SetName(data.canvasName());
    // This must precede the screen's Initialize, which reads the remaining time at once.
    StartCountdown(data);
    offerScreen->Initialize(data, look, *this);
    hasIcon = static_cast<bool>(button);
    if (button)
        button->SetButtonData(*this);
}

void OfferSetup::Close() {
    TimedOffer::Close();
    // With a button the object has to stay, because InitializeOffer gave the button a reference to
    // this setup.
    if (!hasIcon)
        GetObject().Destroy();
}

void OfferSystem::Bind(Binder& scene) {
    scene.RequiredValue("canvas", canvas);
    scene.RequiredValue("button", button);
    scene.Field("parentPanel", parentPanel);
}

void OfferSystem::OnCreate() {
    if (Instance().Get() != this)
        DestroyComponent();
}

void OfferSystem::ClearCache() {
    AssetBundleManager::ClearCache();
    Log::Print("[Cache] :: Asset bundle cache cleared");
}

Routine OfferSystem::OnFetch() {
    co_await engine::Until(RemoteConfigInit::IsFetchComplete);
    for (const Offer& offer : ReadOfferEntries<Offer>(RcConstant::OfferSystem::Offer, "offers")) {
        Log::Print("OfferName: {} {}", offer.offerName.english, offer.version);
        if (!IsOfferActive(offer))
            continue;
        // The offer is captured by value: the callback may run after the loop has moved on and its
        // entries are gone.
        const auto create = [this, offer](const AssetBundle& bundle) { CreateOffer(offer, bundle); };
        AssetBundleManager::Instance()->DownloadBundle(offer.bundleLink, offer.version, {this, create});
        Log::Print("Offer begin to instantiate");
    }
}

// Assets are found by the offer's English name: "Summer" needs "OfferCanvas Summer" and may have
// "OfferButton Summer". Without the first, neither pop-up nor button is made.
void OfferSystem::CreateOffer(const Offer& offer, const AssetBundle& bundle) {
    Log::Print("Bundle: Download complete fetching from bundle");
    const std::optional<OfferLook> look = OfferLook::Find(bundle, offer.canvasName());
    if (!look)
        return;

    Ref<OfferButton> homeButton;
    // Both the asset and the entry's `hasIcon` are needed. Otherwise `homeButton` stays empty, and
    // the pop-up destroys itself on closing.
    if (const auto icon = OfferLook::Find(bundle, offer.buttonName()); icon && offer.hasIcon) {
        homeButton = button.Instantiate(parentPanel.Get()).Get<OfferButton>();
        icon->ShowOn(*homeButton->GetComponent<engine::ui::Button>()->Icon());
    }
    canvas.Instantiate(&GetObject()).Get<OfferSetup>()->InitializeOffer(offer, *look, homeButton);
}

} // namespace game::NormalOffers
