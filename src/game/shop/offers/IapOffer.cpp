/*
 * Builds the limited-time product offers named in the remote config and sells them. Once the
 * config is fetched, the manager makes a canvas from a template for each running entry, and an
 * icon button if the entry asks for one. The offer then starts its countdown and fills its screen,
 * which follows the time through the timeUpdate event. A tap on buy closes the screen and hands
 * the product and its rewards to the store, along with the callback that ends the screen's turn in
 * the queue.
 */
#include "game/shop/offers/IapOffer.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widgets.h"
#include "game/core/common/Log.h"
#include "game/shop/offers/OfferEntries.h"
#include "game/shop/offers/OfferStore.h"
#include "game/shop/purchase/PurchaseRecord.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/widgets/UtilityExtensionMethods.h"

namespace game {

REGISTER_COMPONENT(IapOfferScreen);
REGISTER_COMPONENT(IapOffer);
REGISTER_COMPONENT(IapOfferManager);

namespace {

/// The label's parent is its tile, which goes when there is nothing to show.
void ShowReward(engine::ui::Text& label, int count) {
    label.SetText(CountText(count));
    label.GetObject().Parent()->SetActive(count > 0);
}

} // namespace

void IapOfferData::Fields(engine::JsonFields& f) {
    OfferTerms::Fields(f);
    f("coinsReward", coinsReward)("xpReward", xpReward)("sorrikFoodReward", sorrikFoodReward)("title", title);
    f("description", description)("androidIapId", androidIapId)("iosIapId", iosIapId);
}

Goods IapOfferData::Rewards() const {
    // What is not shown is not given, nor taken.
    const auto shown = [](int count) { return std::max(count, 0); };
    // The food reward is handed over as feathers. A reward of -5 becomes 0 here, in step with
    // ShowReward, which hides the tile for any count that is not above zero.
    return {.coins = shown(coinsReward), .feathers = shown(sorrikFoodReward), .xp = shown(xpReward)};
}

void IapOfferScreen::Bind(Binder& scene) {
    QueuedScreen::Bind(scene);
    scene.Field("title", title);
    scene.Field("description", description);
    scene.Field("timer", timer);
    scene.Field("coinReward", coinReward);
    scene.Field("xpReward", xpReward);
    scene.Field("sorrikFood", sorrikFood);
    scene.Field("priceText", priceText);
    scene.Operation("OnClickBuy", {this, &IapOfferScreen::OnClickBuy});
}

void IapOfferScreen::Initialize(const IapOfferData& data, IapOffer& offer) {
    // Kept as a copy because OnEnable, ShowTexts and OnClickBuy read it long after this call.
    offerData = data;
    ShowTexts();
    ShowReward(*coinReward, data.coinsReward);
    ShowReward(*xpReward, data.xpReward);
    ShowReward(*sorrikFood, data.sorrikFoodReward);
    // Shows the current figure at once, so that the label does not wait for the next timeUpdate.
    OnTimeUpdate(offer.RemainingTime());
    offer.timeUpdate.Add({this, &IapOfferScreen::OnTimeUpdate});
}

void IapOfferScreen::OnEnable() {
    // The store may not have had its prices yet when the offer was made.
    UtilityExtensionMethods::RenderPrice(*priceText, offerData.discount, StoreUtil::PriceLabel(offerData.androidIapId));
    // The language may have changed while the screen was disabled and not listening, so the texts
    // are written again before it subscribes.
    ShowTexts();
    Localizer::OnLanguageChanged.Add({this, &IapOfferScreen::ShowTexts});
}

// Balances the Add in OnEnable, so that a screen shown several times does not gather several
// subscriptions.
void IapOfferScreen::OnDisable() {
    Localizer::OnLanguageChanged.Remove({this, &IapOfferScreen::ShowTexts});
}

void IapOfferScreen::ShowTexts() {
    title->SetText(offerData.title.Shown());
    description->SetText(offerData.description.Shown());
    ShowTimer();
}

void IapOfferScreen::OnTimeUpdate(const std::string& remaining) {
    remainingTime = remaining;
    ShowTimer();
}

void IapOfferScreen::ShowTimer() {
    timer->SetText(Localizer::Format("OFFER_ENDS_IN", remainingTime));
    // With no time to show, the label's parent is hidden too, so no unfinished sentence is left on
    // the screen.
    timer->GetObject().Parent()->SetActive(!remainingTime.empty());
}

void IapOfferScreen::OnClickBuy() {
    // The store tells of the purchase, and the queue waits until that is closed.
    ScreenFactory::Instance()->Deactivate(*this);
    OpenStoreForOffer({this, &IapOfferScreen::OnClose})->PurchaseOffer(offerData.androidIapId, offerData.Rewards());
}

void IapOffer::Bind(Binder& scene) {
    scene.Field("offerScreen", offerScreen);
}

void IapOffer::OnCreate() {
    TimedOffer::OnCreate();
    JoinQueue();
}

void IapOffer::Initialize(const IapOfferData& data, Ref<OfferButton> button) {
    // The countdown starts first because the screen asks for RemainingTime while it is being
    // filled.
    StartCountdown(data);
    offerScreen->Initialize(data, *this);
    if (button)
        button->SetButtonData(*this);
}

void IapOfferManager::Bind(Binder& scene) {
    scene.RequiredValue("folder", folder);
    scene.Field("contentRoot", contentRoot);
}

// IsRunning alone decides; the end time is looked at here only to log it.
bool IapOfferManager::IsOfferActive(const IapOfferData& offer) {
    if (offer.HasTime())
        Log::Print("[DateTime] :: {}", offer.endTime);
    return offer.IsRunning();
}

Routine IapOfferManager::FetchData() {
    // The entries are read a single time, so reading before the fetch is complete would miss what
    // it brings.
    co_await engine::Until(RemoteConfigInit::IsFetchComplete);
    for (const IapOfferData& offer : ReadOfferEntries<IapOfferData>(RcConstant::OfferSystem::IapOffer, "iapOffers"))
        if (IsOfferActive(offer))
            CreateOffer(offer);
}

// Without a canvas template the entry is dropped, and no button is made for it. A missing button
// template costs only the icon: the offer still runs.
void IapOfferManager::CreateOffer(const IapOfferData& offer) {
    const Ref<Object> canvas = Instantiate(offer.addressableBundleName(), GetObject());
    if (!canvas)
        return;
    const Ref<Object> button = offer.hasIcon ? Instantiate(offer.addressableBundleButtonName(), *contentRoot) : nullptr;
    canvas->Get<IapOffer>()->Initialize(offer, button ? button->Get<OfferButton>() : nullptr);
}

Ref<Object> IapOfferManager::Instantiate(const std::string& name, Object& parent) const {
    // The name comes from outside, so it is looked up rather than opened.
    const std::string path = fmt::format("{}/{}", folder, name);
    // The match is exact: the title "Starter" needs a file "IapOffer_Starter.xml" in the folder,
    // with the same case and spacing. A name that is not in the listing gives a warning and null.
    if (std::ranges::count(engine::Assets::List(folder), path + ".xml") == 0) {
        engine::log::Warning("There is no offer template \"{}\"", name);
        return nullptr;
    }
    return &engine::Template(path).Instantiate(&parent);
}

} // namespace game
