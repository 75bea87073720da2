/*
 * Presents the in-app sale and leads interested players to the store. InAppOffer calls
 * ActivateSystem, which fills in the offer, has the screen write its name and discount, and
 * enables it. Both buttons leave through Deactivate, which resets the owner's flags and calls its
 * Close, so that the pop-up queue can go on. OfferPanelAnim only animates the panel it sits on.
 */
#include "game/shop/offers/StarterPackOffer.h"

#include "engine/ui/Widgets.h"
#include "game/shop/offers/ImageLoader.h"
#include "game/shop/offers/InAppOffer.h"
#include "game/shop/offers/OfferStore.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Localizer.h"

namespace game::InAppOffers {

REGISTER_COMPONENT(StarterPackOffer);
REGISTER_COMPONENT(OfferPanelAnim);

namespace {

constexpr int STARTER_PACK_ID = 1;
constexpr float FLY_IN_SCALE = 0.1f, FLY_IN_TIME = 0.2f, GROW_TIME = 0.5f;

const bool registered = engine::RegisterComponent<OfferScreen>("SaleScreen");

} // namespace

void OfferScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("offerName", offerName);
    scene.Field("discountText", discountText);
    scene.Field("engPanel", engPanel);
    scene.Field("arabicPanel", arabicPanel);
    scene.Field("picture", picture);
    scene.Operation("OnBuyClick", {this, &OfferScreen::OnBuyClick});
    scene.Operation("OnCloseButtonClick", {this, &OfferScreen::OnCloseButtonClick});
}

// Both languages are filled in here, so a later language change only has to switch panels.
void OfferScreen::SetLook(const OfferLook& look) {
    look.ShowOn(*picture);
    engPanel->SetText(look.english);
    arabicPanel->SetText(look.arabic);
}

void OfferScreen::ActivateAsNotification(const Offer& offer) {
    offerName->SetKey(offer.offerName);
    // The format drops trailing zeros: 50 gives "-50%" and 12.5 gives "-12.5%".
    discountText->SetText(fmt::format("-{:g}%", offer.discount));
}

void OfferScreen::Enable(InAppOffer& owner) {
    inAppOffer = &owner;
    owner.IsOfferScreenActive = true;
    // Drops any action left from an earlier showing, which the close button would otherwise run.
    OnComplete = {};
    ScreenFactory::Instance()->Activate(*this);
}

void OfferScreen::OnEnable() {
    ShowLanguagePanel();
    Localizer::OnLanguageChanged.Add({this, &OfferScreen::ShowLanguagePanel});
}

void OfferScreen::OnDisable() {
    Localizer::OnLanguageChanged.Remove({this, &OfferScreen::ShowLanguagePanel});
}

void OfferScreen::ShowLanguagePanel() {
    engPanel->GetObject().SetActive(Localizer::CurrentLanguage() == Localizer::SupportedLanguage::English);
    arabicPanel->GetObject().SetActive(Localizer::IsArabic());
}

void OfferScreen::OnBuyClick() {
    InAppOffer& sale = *InAppOffer::Instance();
    // This must be set before the screen closes: closing calls the owner's Close, whose routine
    // waits only while the store counts as open. Set later, the next pop-up could appear over the
    // store.
    sale.isStoreOpened = true;
    OpenStoreForOffer({&sale, [&sale] { sale.isStoreOpened = false; }});
    OnCloseButtonClick();
}

void OfferScreen::OnCloseButtonClick() {
    Deactivate();
    std::exchange(OnComplete, {})();
}

void OfferScreen::Deactivate() {
    ScreenBase::Deactivate();
    // The owner is known only after Enable, so a screen deactivated before that has nobody to
    // notify.
    if (!inAppOffer)
        return;
    inAppOffer->IsOfferScreenActive = inAppOffer->isOfferSystemActive = false;
    inAppOffer->Close();
}

void StarterPackOffer::Bind(Binder& scene) {
    scene.Field("offerScreen", offerScreen);
    scene.RequiredValue("offerName", activeOffer.offerName);
}

void StarterPackOffer::OnCreate() {
    ScreenFactory::Instance()->Register(*offerScreen);
}

void StarterPackOffer::ActivateSystem(const IapDiscountOfferData&, InAppOffer& owner, bool isShowImmediately) {
    activeOffer.offerId = STARTER_PACK_ID;
    activeOffer.discount = owner.inAppOfferData.discount;
    inAppOffer = &owner;
    if (!isShowImmediately)
        return;
    offerScreen->ActivateAsNotification(activeOffer);
    ShowOffer();
}

void StarterPackOffer::ShowOffer() {
    if (activeOffer.offerId != Offer::NO_ID)
        offerScreen->Enable(*inAppOffer);
}

void StarterPackOffer::SetOfferData(const IapDiscountOfferData& data) {
    // Only the first call stores a discount: after 20, a call with 30 changes nothing.
    // ActivateSystem still overwrites the value with the owner's.
    if (!std::exchange(activeOffer.hasDataStored, true))
        activeOffer.discount = data.offerDiscount;
}

void StarterPackOffer::GetBackgroundImage(const std::string& imagePath) {
    ImageLoader::LoadImage(imagePath, {});
}

void OfferPanelAnim::Bind(Binder& scene) {
    scene.Value("initialPos", initialPos);
    scene.Value("forceSetToFinalPos", forceSetToFinalPos);
}

void OfferPanelAnim::OnEnable() {
    Object& panel = GetObject();
    // The resting place has to be read before the panel is moved to its start, or the flight would
    // end where it began.
    const Vec3 finalPos = forceSetToFinalPos ? Vec3(0) : panel.LocalPosition();
    panel.SetLocalPosition(initialPos);
    panel.SetLocalScale(Vec3(FLY_IN_SCALE));
    engine::tween::MoveLocal(panel, finalPos, FLY_IN_TIME);
    // Growth from a tenth to full size takes 0.5 against 0.2 for the flight, so the panel goes on
    // growing after it has arrived.
    engine::tween::Scale(panel, Vec3(1), GROW_TIME);
}

} // namespace game::InAppOffers
