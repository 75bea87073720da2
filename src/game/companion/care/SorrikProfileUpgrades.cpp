/*
 * Draws the attribute rows of the profile and carries out upgrades. ShowAttribute keeps the cost
 * of the next level in the row, and AttributeUpgrade charges that stored cost, so the player pays
 * what was last shown. Too few feathers lead to an explanation, too few coins to an offer. A
 * successful Purchase redraws the rows, raises OnAttibuteUpgraded and ends the menu tutorial if
 * that is at its upgrade step.
 */
#include "game/companion/care/SorrikProfile.h"

#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/MenuTutorialController.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/screens/BundleScreen.h"
#include "game/track/powerups/PowerUpUtils.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/text/PriceColors.h"

namespace game {

namespace {

// For a single quick jolt when coins are short as well as feathers. The values read from the scene
// serve the longer shake, when only feathers are missing.
constexpr float JOLT_DISTANCE = 25;
constexpr float JOLT_TIME = 0.08f;

} // namespace

void SorrikProfile::BindAttributes(Binder& scene) {
    for (const AttributeType attribute : ALL_ATTRIBUTES) {
        // The names of the scene's fields are built from this, so a power-up named "Charm" needs
        // charmLevelImgs, charmUpgradeBtn and so on. Changing that name means changing the markup
        // too.
        const std::string name = engine::ToLower(PowerUpUtils::GetPowerUpName(attribute));
        AttributeRow& row = RowOf(attribute);
        scene.Field(name + "LevelImgs", row.levelImgs);
        scene.Field(name + "LevelUpgradeCostTxt", row.levelUpgradeCostTxt);
        scene.Field(name + "UpgradePanel", row.upgradePanel);
        scene.Field(name + "UpgradeMaxedOutPanel", row.upgradeMaxedOutPanel);
        row.upgradeBtn = engine::ui::BindClick(scene, name + "UpgradeBtn",
                                               {this, [this, attribute] { AttributeUpgrade(attribute); }});
    }

    // Stays false where the scene does not set it, so only a result screen has to provide the
    // extra tutorial button. That button does the same as the one in the Charm row.
    bool isResultScreenProfile = false;
    scene.Value("isResultScreenProfile", isResultScreenProfile);
    if (isResultScreenProfile)
        engine::ui::BindClick(scene, "tutorialCharmUpgradeBtn",
                              {this, [this] { AttributeUpgrade(AttributeType::Charm); }});

    scene.Value("shakeFrequency", shakeFrequency);
    scene.Value("shakeDelay", shakeDelay);
    scene.Value("duration", duration);
    scene.Value("offsetX", offsetX);
}

void SorrikProfile::RefreshUpgrades() {
    for (const AttributeType attribute : ALL_ATTRIBUTES)
        ShowAttribute(attribute);
    InitializeFeatherCount();
}

void SorrikProfile::ShowAttribute(AttributeType attribute) {
    AttributeRow& row = RowOf(attribute);
    const int level = PowerUpUtils::GetPowerUpUpgradeLevel(attribute);
    // Lights as many pips as there are levels: level 3 turns on pips 0, 1 and 2 and turns off the
    // rest.
    for (int pip = 0; pip < std::ssize(row.levelImgs); ++pip)
        row.levelImgs.at(pip)->SetActive(pip < level);

    // Asks for the level after the present one. No entry means the highest level is reached, and
    // the empty cost then also makes AttributeUpgrade do nothing.
    row.cost = ScriptableObjectLoader::Instance()->SorrikUpgradeCostData().GetSorrikUpgradeCost(
        engine::SaturatingSum(level, 1));
    row.upgradePanel->SetActive(row.cost.has_value());
    // Only the highest level disables the button. With too few coins or feathers it stays
    // clickable, since the click leads to the explanation or the offer.
    row.upgradeBtn->SetInteractable(row.cost.has_value());
    row.upgradeMaxedOutPanel->SetActive(!row.cost);
    if (!row.cost)
        return;
    const UserData& profile = UserDetail::Profile();
    row.levelUpgradeCostTxt->SetText(PriceColors::Text(row.cost->Feather, profile.FeatherCount) + " + " +
                                     PriceColors::Text(row.cost->Coins, profile.coinCount));
}

void SorrikProfile::AttributeUpgrade(AttributeType attribute) {
    // A copy, because Purchase redraws the rows and so replaces the stored cost.
    const auto cost = RowOf(attribute).cost;
    if (!cost)
        return;
    const UserData& profile = UserDetail::Profile();
    // Positive when coins are short: a cost of 500 against 320 coins gives 180, the amount handed
    // to OfferCoins. Zero or less means there are enough.
    const int missingCoins = cost->Coins - profile.coinCount;
    const bool lacksFeathers = profile.FeatherCount < cost->Feather;
    if (missingCoins <= 0 && !lacksFeathers)
        return Purchase(attribute, *cost);

    Log::Print("Insufficient resource");
    if (missingCoins <= 0)
        return ExplainMissingFeathers();
    // When both are short, the coin offer goes first and the feathers get only a jolt, without a
    // popup.
    if (lacksFeathers)
        ShakeFeatherPanel(JOLT_DISTANCE, JOLT_TIME);
    OfferCoins(missingCoins);
}

void SorrikProfile::Purchase(AttributeType attribute, SorrikUpgradeCostData cost) {
    UserData& profile = UserDetail::Profile();
    profile.FeatherCount -= cost.Feather;
    UserDetail::SpendCoins(cost.Coins, CoinDecreasedTriggerPoint::PowerUpUpgradeScreen);
    PowerUpUtils::UpdateLevel(attribute);
    // Comes after the payment and the new level: this row then holds the following cost, and the
    // other rows are coloured for the smaller purse.
    RefreshUpgrades();

    OnAttibuteUpgraded.Raise();
    // The controller may be absent, and outside the upgrade step a purchase leaves the tutorial
    // alone.
    if (const auto tutorial = MenuTutorialController::GetInstance();
        tutorial && tutorial->TutorialState == MenuTutorialState::UpgradeSorrik)
        tutorial->OnUpgradeTutorialComplete();
    PowerUpUtils::UpdateAnalytics(attribute);
}

void SorrikProfile::ExplainMissingFeathers() {
    ShakeFeatherPanel(offsetX, duration, shakeFrequency, shakeDelay);
    CommonPopUpScreen::GetInstance()->ShowPopUp(
        Localizer::GetLocalizedValue("RUN_AND_LEVEL_UP_FASTER_TO_EARN_MORE_FEATHERS"), {},
        Localizer::GetLocalizedValue("NOT_ENGOUGH_FEATHERS"), Localizer::GetLocalizedValue("OKAY"));
}

void SorrikProfile::OfferCoins(int missing) {
    // The exchange reads the flag and sets it in one go, so the first call finds false and passes
    // on the missing amount. The flag is static, so all profiles share that one first time.
    if (!std::exchange(*IsIapDpPopUpShown, true))
        return EventConstants::IapDynamicPopUp.Broadcast(missing, {});

    // A purchase only refreshes prices and colours; the upgrade itself needs another click.
    BundleScreen::Offer("BUNDLE_SCREEN_MESSAGE_UPGRADE", {this, [this](bool purchased) {
                                                              if (purchased)
                                                                  RefreshUpgrades();
                                                          }});
}

void SorrikProfile::ShakeFeatherPanel(float distance, float time, int times, float delay) {
    // A shake that began in the middle of another would end out of place.
    if (engine::tween::IsTweening(*featherPanelBtn))
        return;
    // The target is relative to where the panel stands now: at x = 40, a jolt of 25 aims at 65.
    const float to = featherPanelBtn->LocalPosition().x + distance;
    engine::tween::MoveLocal(*featherPanelBtn, engine::tween::Axis::X, to, time)
        .SetEase(engine::Ease::Shake)
        .Loop(times)
        .SetDelay(delay);
}

} // namespace game
