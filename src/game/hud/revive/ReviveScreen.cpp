/*
 * Runs the timed revive offer. Activate clears the holds, refills the ring and sets up the gift,
 * the prices and the ad buttons; OnUpdate then drains the ring unless the time is held, and calls
 * GameOver once it is empty. Feathers, coins and ads each have their own entry, and meet in
 * StartReviving, which tells the listeners and closes the screen. Prices follow from two counters
 * that go back to 1 with each new game. An ad that fails ends the run instead.
 */
#include "game/hud/revive/ReviveScreen.h"

#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GlobalSettings.h"
#include "game/core/common/LaunchSettings.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/hud/run/InformationPopup.h"
#include "game/hud/run/UIHandler.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/screens/BundleScreen.h"
#include "game/shop/screens/CoinBundleScreen.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/ui/framework/PopupFactory.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/text/PriceColors.h"

#include <cmath>
#include <limits>

namespace game {

REGISTER_COMPONENT(ReviveScreen);

namespace {

constexpr float AD_CHECK_INTERVAL = 0.1f;

// Doubles the base n - 1 times in floating point, so that a large n stops at the largest int
// instead of overflowing. A base of 100 with n = 3 gives 100 * 4 = 400.
int DoubledPrice(int base, int n) {
    return static_cast<int>(std::min<double>(std::ldexp(base, n - 1), std::numeric_limits<int>::max()));
}

// Savings and the run's coins count as one purse, whose sum stops at the int limit instead of
// wrapping round.
int SpendableCoins() {
    return engine::SaturatingSum(UserDetail::Profile().coinCount, GameController::GetInstance()->run.currentCoins);
}

bool IsVideoLoaded() {
    return SorrikAdManager::Instance()->IsRewardedVideoLoaded();
}

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const auto& object : objects)
        object->SetActive(shown);
}

} // namespace

int ReviveScreen::GetTotalCoinsForRevive(int n) {
    return DoubledPrice(GlobalSettings::GetInstance()->baseReviveCoinCount, n);
}

int ReviveScreen::GetReviveFeatherCount(int n) {
    return DoubledPrice(1, n);
}

void ReviveScreen::Bind(Binder& scene) {
    ReviveOffer::Bind(scene);
    ring.Bind(scene);
    scene.Field("powerUpIconPlaceHolder", powerUpIconPlaceHolder);
    scene.Field("powerUpTypeText", powerUpTypeText);
    scene.Field("coinAmount1Text", coinAmount1Text);
    scene.Field("totalCoincount", totalCoincount);
    scene.Field("requireLiveToReviveText", requireLiveToReviveText);
    scene.Field("totalLiveCount", totalLiveCount);
    scene.Field("liveRevive", liveRevive);
    scene.Field("coinRevive", coinRevive);
    scene.RequiredValue("darkGreeen", darkGreeen);

    using engine::ui::BindClick;
    // The objects of both ad buttons are kept because ShowAdOffer hides and shows them while the
    // offer is open.
    watchAdBtn = BindClick(scene, "watchAdBtn", {this, &ReviveScreen::WatchReviveAds})->GetObject();
    watchAdBtn2 = BindClick(scene, "watchAdBtn2", {this, &ReviveScreen::WatchReviveAds})->GetObject();
    BindClick(scene, "spendCoinsBtn1", {this, &ReviveScreen::CoinsRevive});
    BindClick(scene, "liveReviveBtn", {this, &ReviveScreen::FeatherRevive});
    scene.Operation("OnClickClose", {this, &ReviveScreen::GameOver});
    scene.Operation("ReduceTimeByOneSecond", {this, &ReviveScreen::ReduceTimeByOneSecond});
    scene.Operation("Check", {this, &ReviveScreen::WatchReviveAds});
    scene.Operation("PurchaseFailed", {this, &ReviveScreen::PurchaseFailed});
}

void ReviveScreen::OnCreate() {
    ReviveOffer::OnCreate();
    GameController::OnGameStarted.Add({this, &ReviveScreen::ResetReviveAdsCount});
}

// Number 1 stands for the undoubled price. Resetting here rather than in Activate is what lets the
// price rise from one revive to the next within a run.
void ReviveScreen::ResetReviveAdsCount() {
    reviveAdsCount = AD_REVIVES_PER_RUN;
    coinReviveCount = 1;
    featherReviveCount = 1;
}

void ReviveScreen::Activate() {
    // A hold left over from an earlier offer would keep the new ring from draining.
    watchInProgress = false;
    isEnabledIAPPanel = false;
    isAdsIsPlayed = false;
    ring.Restart();
    ShowGift();
    ShowAdOffer();
    CheckReviveType();
    ReviveOffer::Activate();
}

void ReviveScreen::OnUpdate() {
    // Repeated in each frame, even while the time is held, because the connection or a loaded
    // video can come and go while the offer is open.
    ShowAdOffer();
    if (IsTimeHeld())
        return;
    ring.Advance(Time::Delta());
    if (ring.IsOver())
        GameOver();
    else if (LaunchSettings::developer && engine::Input::WasKeyPressed(engine::Key::R))
        StartReviving(ReviveType::Ads);
}

// The dialog that confirms a purchase counts too, or the run that the coins were bought for would end behind it.
// So does a game sent to the background: the offer waits for the player to come back.
bool ReviveScreen::IsTimeHeld() const {
    return watchInProgress || isEnabledIAPPanel || CommonPopUpScreen::GetInstance()->isCommonPopUpEnabled() ||
           engine::World::Current().IsPaused();
}

// Only drains the ring. The end of the run is left to the next OnUpdate that finds the time
// running.
void ReviveScreen::ReduceTimeByOneSecond() {
    if (!IsTimeHeld())
        ring.Advance(1);
}

void ReviveScreen::ShowGift() {
    const auto powerups = PowerupsController::GetInstance();
    // A missing controller counts as no gift. The icon and label are then hidden, so that nothing
    // from an earlier offer stays on show.
    const auto gift = powerups ? powerups->GiveChosenPowerUp() : nullptr;
    powerUpIconPlaceHolder->GetObject().SetActive(static_cast<bool>(gift));
    powerUpTypeText->GetObject().SetActive(static_cast<bool>(gift));
    if (!gift)
        return;
    const std::string_view name = engine::EnumName(gift->powerupType);
    powerUpIconPlaceHolder->SetSprite(gift->Icon());
    // Joined as isolates, Arabic reads the name first.
    powerUpTypeText->SetText(Localizer::GetLocalizedValue("FREE") + " " +
                             Localizer::GetLocalizedValue(engine::ToUpper(name)));
    Log::Print("[ReviveScreen] ::: Chosen PowerUp Type: {}", name);
}

// Feathers come before coins: with 3 feathers and a price of 2 the feather group shows and the
// coin group hides, and at a price of 4 they change places. The coin labels are filled in either
// way.
void ReviveScreen::CheckReviveType() {
    const int feathers = UserDetail::Profile().FeatherCount;
    const int price = GetReviveFeatherCount(featherReviveCount);
    ShowAll(liveRevive, feathers >= price);
    ShowAll(coinRevive, feathers < price);
    requireLiveToReviveText->SetText(fmt::format("X{}", CountText(price)));
    totalLiveCount->SetText(CountText(feathers));
    ReviveUsingCoins();
}

// Takes no coins. It refreshes the price, its colours and the total, both when the offer opens and
// after a coin offer closes.
void ReviveScreen::ReviveUsingCoins() {
    const int price = GetTotalCoinsForRevive(coinReviveCount);
    const bool isAffordable = SpendableCoins() >= price;
    coinAmount1Text->SetText(CountText(price));
    coinAmount1Text->SetColor(PriceColors::For(isAffordable));
    // A red outline on red digits would blur them into a smudge on the green button.
    coinAmount1Text->SetOutlineColor(isAffordable ? darkGreeen : PriceColors::OUTLINE);
    totalCoincount->SetText(CountText(SpendableCoins()));
}

bool ReviveScreen::CanReviveUsingAds() const {
    return reviveAdsCount > 0 && InternetConnection::IsAvailable() && IsVideoLoaded();
}

bool ReviveScreen::CanPlayerRevive() const {
    return SpendableCoins() >= GetTotalCoinsForRevive(coinReviveCount) || CanReviveUsingAds();
}

void ReviveScreen::ShowAdOffer() {
    // The buttons need one thing more than CanReviveUsingAds checks: the ad settings must have
    // been fetched.
    ShowAll({watchAdBtn, watchAdBtn2}, CanReviveUsingAds() && SorrikAdManager::Instance()->IsAdConfigFetched);
}

// Feathers or coins have already been taken by the caller, so only the ad allowance is counted
// down here. Listeners hear of the revive before the screen closes.
void ReviveScreen::StartReviving(ReviveType type) {
    if (type == ReviveType::Ads)
        --reviveAdsCount;
    onReviveSuccessful.Raise();
    AnalyticManager::Report(AnalyticParameterName::Revive_Done, type);
    EventConstants::REVIVED.Broadcast();
    Close();
}

void ReviveScreen::FeatherRevive() {
    int& feathers = UserDetail::Profile().FeatherCount;
    // The counter is read for this price and raised afterwards, so a run's feather revives cost 1,
    // 2, 4 and so on. The count of feathers never drops below zero.
    feathers = std::max(feathers - GetReviveFeatherCount(featherReviveCount++), 0);
    StartReviving(ReviveType::Feathers);
}

void ReviveScreen::CoinsRevive() {
    AudioManager::PlayButtonSound();
    const int price = GetTotalCoinsForRevive(coinReviveCount);
    // Nothing has been taken yet at this point. With a price of 400 and 250 coins in hand, the
    // player is offered coins to cover the missing 150, and the price stays as it was.
    if (SpendableCoins() < price)
        return OfferCoins(price - SpendableCoins());

    // Saved coins go first; the run's own cover what they lack.
    GameController& hub = *GameController::GetInstance();
    int& savedCoins = UserDetail::Profile().coinCount;
    // With 300 saved and a price of 400, the savings give 300 and the run the other 100. The check
    // above has made sure that the two together are enough.
    const int fromSavings = std::min(savedCoins, price);
    savedCoins -= fromSavings;
    hub.ReduceCoins(price - fromSavings);
    hub.AddReviveCoinsCount(price);
    ++coinReviveCount;

    StartReviving(ReviveType::Coins);
    EventConstants::SpendCoin.Broadcast(price);
    // The reference into the profile makes this the savings left after the payment. The price is
    // reported whole, even if the run's coins paid a part of it.
    AnalyticManager::ReportCoinsDecreased(savedCoins, CoinDecreasedTriggerPoint::ReviveScreen, price);
}

void ReviveScreen::OfferCoins(int shortfall) {
    // Set before the offer opens, so that the ring is already held and OnCoinOfferClosed finds the
    // flag whenever it is called.
    isEnabledIAPPanel = true;
    CoinBundleScreen::OfferShortfall(IsIapDpShown, shortfall, {this, &ReviveScreen::OnCoinOfferClosed});
}

void ReviveScreen::OnCoinOfferClosed() {
    // Closing an offer may call back here.
    if (!std::exchange(isEnabledIAPPanel, false))
        return;
    // Either screen may have met the shortfall, so both are closed. The labels are refreshed last,
    // since the total may have grown.
    ScreenFactory::Instance()->Deactivate<BundleScreen>();
    ScreenFactory::Instance()->Deactivate<CoinBundleScreen>();
    ReviveUsingCoins();
}

void ReviveScreen::PurchaseFailed() {
    AudioManager::PlayButtonSound();
    isEnabledIAPPanel = false;
}

// One attempt at a time: watchInProgress is set here, and the first answer, be it success, failure
// or time-out, clears it. Later answers find it cleared and do nothing.
void ReviveScreen::WatchReviveAds() {
    if (watchInProgress || reviveAdsCount < 1)
        return;
    AudioManager::PlayButtonSound();
    watchInProgress = true;
    // A loaded video is tried even without a connection; only when both are missing does the
    // attempt end here. The flag has to be set by now, because EndRunWithoutAd returns at once
    // without it.
    if (!InternetConnection::IsAvailable() && !IsVideoLoaded())
        return OnAdLoadFailure();

    ScreenFactory::Instance()->Activate<LoadingScreen>()->OnTimeOut({this, &ReviveScreen::OnAdLoadFailure});
    EventConstants::InAds.Broadcast(true);
    EventConstants::AdTap.Broadcast();
    SorrikAdManager::Instance()->ShowRewardReviveAds({this, &ReviveScreen::OnAdWatched},
                                                     {this, &ReviveScreen::OnAdFailed});
}

void ReviveScreen::OnAdWatched(ReviveType) {
    // An answer after the time-out finds the run over.
    if (!std::exchange(watchInProgress, false) || !IsActive())
        return;
    Log::Print("[ReviveScreen] onRewardAdSuccess");
    StartReviving(ReviveType::Ads);
    EventConstants::InAds.Broadcast(false);
    EventConstants::AdComplete.Broadcast();
    UIHandler::Instance()->canProvidePowerUp = true;
}

// Polls the flag ten times a second and goes on to ContinueRevive once it is set. Activate clears
// the flag, so it has to be set after the offer opens.
Routine ReviveScreen::ReviveAdsChecker() {
    while (!isAdsIsPlayed)
        co_await engine::Seconds(AD_CHECK_INTERVAL);
    ContinueRevive();
}

void ReviveScreen::ContinueRevive() {
    watchInProgress = false;
    onReviveSuccessful.Raise();
    Close();
}

void ReviveScreen::OnAdFailed() {
    // Closing the ad early is the player's choice, and he is told that this is why there is no revive.
    EndRunWithoutAd(SorrikAdManager::Instance()->WasRewardedVideoClosedEarly() ? "AD_CLOSED_NO_REWARD"
                                                                               : "VIDEO_ADS_NOT_AVAILABLE");
}

void ReviveScreen::EndRunWithoutAd(std::string_view messageKey) {
    if (!std::exchange(watchInProgress, false))
        return;
    Log::Print("[ReviveScreen] onRewardAdFailed");
    // Sent even if the screen has closed in the meantime; ending the run and showing the message
    // both depend on its still being open.
    EventConstants::InAds.Broadcast(false);
    if (!IsActive())
        return;
    // Goes straight to EndRun, without the time-end broadcast that GameOver sends. The message is
    // opened after the game-over screen.
    EndRun();
    PopupFactory::Instance()->Activate<InformationPopup>()->SetPopup(
        Localizer::GetLocalizedValue(messageKey), [] { PopupFactory::Instance()->Deactivate<InformationPopup>(); });
}

} // namespace game
