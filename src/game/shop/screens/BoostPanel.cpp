/*
 * Sells power-up levels for coins and keeps the server and the achievements informed. The screen
 * hands each row one power-up from the profile; from then on the row works with its own
 * currentLevel, which decides price, texts and pips. A click pays, raises the level, redraws the
 * row and then passes the upgrade on. What has not been acknowledged stays in the profile: ids in
 * powerUpsUpgraded, and achievement counters until the game services take them.
 */
#include "game/shop/screens/BoostPanel.h"

#include "engine/base/Saturating.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/PowerUpModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameVariables.h"
#include "game/hud/run/InformationPopup.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/ui/framework/PopupFactory.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(BoostPanel);
REGISTER_COMPONENT(BoostUpgradeScreen);

namespace {

constexpr double COMPLETE = 100;

/// Clears one of the profile's counters once the game services have taken it.
AchievementManager::Reported ClearOnSuccess(int UserData::*counter) {
    // Captures just the pointer to the counter and looks up the profile when the answer arrives,
    // so it needs nothing of the panel. After a refusal the counter keeps its value.
    return AchievementManager::Reported::Unowned([counter](const std::string&, bool taken) {
        if (taken)
            UserDetail::Profile().*counter = 0;
    });
}

} // namespace

// These ids are stored in powerUpsUpgraded and serve as keys in the request of UpdatePowerUp, so a
// new type needs its own case to be told apart there.
int BoostPanel::GetPowerUpId(PowerupType type) {
    switch (type) {
        case PowerupType::Shield: return 1;
        case PowerupType::FlyingSandal: return 2;
        case PowerupType::CoinMagnet: return 3;
        case PowerupType::DoubleCoins: return 4;
        case PowerupType::Headstart: return 5;
        default: return 0;
    }
}

void BoostPanel::Bind(Binder& scene) {
    scene.RequiredValue("powerupIcon", powerupIcon);
    scene.Field("imageIcon", imageIcon);
    scene.Field("levelObject", levelObject);
    scene.Field("unlockOBj", unlockOBj);
    scene.Field("lockObj", lockObj);
    scene.Field("UpgradePanel", UpgradePanel);
    scene.Field("powerName", powerName);
    scene.Field("powerupdescription", powerupdescription);
    scene.Field("upgradeCoinCount", upgradeCoinCount);
    scene.Field("powerupUpgradeText", powerupUpgradeText);
    scene.Field("duration", duration);
    scene.Operation("OnPanelClick", {this, &BoostPanel::OnPanelClick});
}

void BoostPanel::Initialise(const Powerup& powerup) {
    boostType = powerup.powerupType;
    // Price and SetLevelDetail use the level as a table index, so a value out of range in the
    // profile is brought back here.
    currentLevel = std::clamp(powerup.level, 0, Powerup::MAX_LEVEL);
    powerName->SetText(powerup.powerupName);
    powerupdescription->SetText(powerup.description);
    // The sprites must be listed in the order of PowerupType, since the enum's value is the index.
    imageIcon->SetSprite(powerupIcon.at(static_cast<int>(boostType)));
    SetLevelDetail();
}

int BoostPanel::Price() const {
    // Entry n is the cost of going from level n to n + 1, so unlocking costs entry 0. At MAX_LEVEL
    // no step is left, and the last entry is used again instead of one past it.
    return Powerup::powerupCoinCost.at(std::min(currentLevel, Powerup::MAX_LEVEL - 1));
}

void BoostPanel::SetLevelDetail() {
    const bool isLocked = currentLevel == 0, isMaxed = currentLevel == Powerup::MAX_LEVEL;
    const bool isDistance = boostType == PowerupType::Headstart;
    lockObj->SetActive(isLocked);
    unlockOBj->SetActive(!isLocked);
    UpgradePanel->SetActive(!isMaxed);
    // Level 3 lights the pips 0, 1 and 2.
    for (int pip = 0; const Ref<Object>& object : levelObject)
        object->SetActive(pip++ < currentLevel);
    upgradeCoinCount->SetText(CountText(Price()));
    duration->GetObject().SetActive(!isLocked && !isMaxed);
    // Durations start at index 0 and the distances of Headstart at MAX_LEVEL. The two ranges meet
    // there, in the entry for a maxed duration and a locked Headstart, and the text is hidden in
    // both cases. It is still looked up while hidden, so the table must reach index 2 * MAX_LEVEL.
    duration->SetText(
        fmt::to_string(Powerup::PowerupLevelDuration.at(currentLevel + (isDistance ? Powerup::MAX_LEVEL : 0))));

    if (isLocked)
        powerupUpgradeText->SetText("Purchase to unlock this Boost");
    else if (isMaxed)
        powerupUpgradeText->SetText("");
    else
        powerupUpgradeText->SetText(isDistance ? "Upgrade to increase the distance."
                                               : " Upgrade to increase duration.");
}

void BoostPanel::OnPanelClick() {
    AudioManager::PlayButtonSound();
    if (UserDetail::Profile().coinCount < Price())
        PopupFactory::Instance()->Activate<InformationPopup>()->SetPopup(
            " You don't have enough coins", [] { PopupFactory::Instance()->Deactivate<InformationPopup>(); });
    else if (currentLevel < Powerup::MAX_LEVEL)
        UpGradepowerUp();
}

void BoostPanel::UpGradepowerUp() {
    UserData& profile = UserDetail::Profile();
    // Read before the level rises, as Price would then give the cost of the following step.
    const int price = Price();
    ++currentLevel;
    UserDetail::SpendCoins(price, CoinDecreasedTriggerPoint::PowerUpUpgradeScreen);
    SetLevelDetail();
    onPowerupUpgrade.Raise();

    // Noted before the request goes out, so the id remains if the request fails or is not sent
    // because UserId is 0. The count keeps a second upgrade from entering the id twice.
    if (const int id = GetPowerUpId(boostType); std::ranges::count(profile.powerUpsUpgraded, id) == 0)
        profile.powerUpsUpgraded.push_back(id);
    UserDetail::GetInstance()->UpdatePowerUp(boostType);
    if (GameVariables::UserId != 0)
        UpdatePowerUp();
    CheckAchievementComplete();
    updateMission.Raise();
}

void BoostPanel::UpdatePowerUp() const {
    const int id = GetPowerUpId(boostType);
    const auto confirm = [id](const MasterPowerupResponse&) { std::erase(UserDetail::Profile().powerUpsUpgraded, id); };
    // The handlers are in place before the request is sent. The one for failure is empty, which
    // leaves the id in powerUpsUpgraded.
    AwaitReply(PowerUpModule::onUpgradePowerupSuccess, PowerUpModule::onUpgradePowerupFailure, {this, confirm}, {});
    // Doubled braces stand for single ones in fmt, so CoinMagnet at level 2 sends {"3":2}.
    PowerUpModule::UpgradePowerups(fmt::format(R"({{"{}":{}}})", id, currentLevel));
}

void BoostPanel::CheckAchievementComplete() const {
    UserData& profile = UserDetail::Profile();
    // The level has already been raised, and OnPanelClick allows no upgrade beyond MAX_LEVEL, so
    // this runs for the step that reaches it.
    if (currentLevel == Powerup::MAX_LEVEL) {
        engine::AddSaturating(profile.maxOutAnyPowerup, 1);
        AchievementManager::ReportAchievement(AchievementIds::Max_out_any_Powerup_Upgrade, COMPLETE,
                                              ClearOnSuccess(&UserData::maxOutAnyPowerup));
        engine::AddSaturating(profile.maxOutAllPowerupCount, 1);
        // Sends the whole count and not just this step: if the report of a first maxed power-up
        // was refused, the second one sends 2.
        AchievementManager::IncrementAchievement(AchievementIds::Max_out_all_Powerup_Upgrades,
                                                 profile.maxOutAllPowerupCount,
                                                 ClearOnSuccess(&UserData::maxOutAllPowerupCount));
    }
    // Set once the services have taken the report below; until then a further upgrade reports it
    // again.
    if (profile.isUpgradeonePowerup)
        return;
    engine::AddSaturating(profile.upgradeOnePowerup, 1);
    AchievementManager::ReportAchievement(AchievementIds::Upgrade_a_Powerup, COMPLETE,
                                          [](const std::string&, bool taken) {
                                              if (!taken)
                                                  return;
                                              UserDetail::Profile().upgradeOnePowerup = 0;
                                              UserDetail::Profile().isUpgradeonePowerup = true;
                                          });
}

void BoostUpgradeScreen::Bind(Binder& scene) {
    scene.Field("bostItem", bostItem);
}

void BoostUpgradeScreen::OnEnable() {
    activePowerUp = PowerupType::NONE;
    onBoostUpgrade.Raise();
    const std::vector<Powerup>& powerUps = UserDetail::Profile().powerUps;
    // Rows and power-ups are paired by position up to the end of the shorter list; surplus rows
    // are left as they are.
    for (std::size_t i = 0; i < std::min(powerUps.size(), bostItem.size()); ++i)
        bostItem.at(i)->Initialise(powerUps.at(i));
}

} // namespace game
