/*
 * Fills the Sorrik's profile panel from the user's data and lets the player feed him there. Init
 * redraws everything whenever the component is enabled; in between, ItemsModified redraws the
 * upgrades and the feather counts. A feeding pays through SorrikFeeding and then goes through
 * InitializePetFood, which sets the look, restarts the countdown and raises the event. When the
 * time is over, CountDown brings back the unfed look by itself.
 */
#include "game/companion/care/SorrikProfile.h"

#include "engine/base/Saturating.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/SorrikFeeding.h"
#include "game/companion/care/SorrikView.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/kpi/KpiManager.h"
#include "game/services/kpi/PetFeedingKpi.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/widgets/UtilityExtensionMethods.h"

namespace game {

REGISTER_COMPONENT(SorrikProfile);

void SorrikProfile::Bind(Binder& scene) {
    using engine::ui::BindClick;
    BindAttributes(scene);
    scene.Field("scrollrect", scrollrect);
    scene.Field("fadeImageTop", fadeImageTop);
    scene.Field("fadeImageBottom", fadeImageBottom);

    scene.Field("xpImgFill", xpImgFill);
    scene.Field("xpTxt", xpTxt);
    scene.Field("levelCountTxt", levelCountTxt);
    scene.Field("featureCountTxt", featureCountTxt);
    scene.Field("featherPanelBtn", featherPanelBtn);
    scene.Field("xpDialoguePanel", xpDialoguePanel);
    scene.Field("featherDialoguePanel", featherDialoguePanel);
    scene.Field("uiBlockPanel", uiBlockPanel);
    BindClick(scene, "xpPanelBtn", {this, [this] { ShowDialogue(xpDialoguePanel); }});
    BindClick(scene, "featherPanelBtn", {this, [this] { ShowDialogue(featherDialoguePanel); }});
    BindClick(scene, "uiBlockBtn", {this, [this] { ShowDialogue(nullptr); }});

    feedPetBtn = BindClick(scene, "feedPetBtn", {this, &SorrikProfile::FeedPetActiveBtn});
    scene.Field("petFoodCountTxt", petFoodCountTxt);
    scene.Field("timerTxt", timerTxt);
    scene.Field("disabledPetPanel", disabledPetPanel);
    scene.Field("skeletonGraphic", skeletonGraphic);
    scene.Field("backGroundImage", backGroundImage);
    scene.Field("darkBgImage", darkBgImage);
    scene.Field("glowImage", glowImage);
    scene.RequiredValue("normalBgColor", normalBgColor);
    scene.RequiredValue("darkBgColor", darkBgColor);
}

void SorrikProfile::OnEnable() {
    Init();
    scrollrect->SetVerticalPosition(1);
    // A purchase in a shop that lies over this view changes what can be afforded.
    EventConstants::ItemsModified.AddListener({this, &SorrikProfile::RefreshUpgrades});
}

void SorrikProfile::OnDisable() {
    // Pairs with the listener added in OnEnable; otherwise a closed profile would go on redrawing,
    // and reopening could register it twice.
    EventConstants::ItemsModified.RemoveListener({this, &SorrikProfile::RefreshUpgrades});
}

void SorrikProfile::OnUpdate() {
    // Read every frame, so the shades also follow positions set by code, such as the one in
    // OnEnable.
    OnScrollValueChanged(scrollrect->VerticalPosition());
}

void SorrikProfile::Init() {
    // Also writes the feather counts, which is why Init does not ask for them separately.
    RefreshUpgrades();
    InitializeXp();
    InitializePetFood();
    ShowDialogue(nullptr);
}

void SorrikProfile::OnScrollValueChanged(float value) {
    UtilityExtensionMethods::ShowScrollShades(value, *fadeImageTop, *fadeImageBottom);
}

void SorrikProfile::InitializeXp() {
    const UserData& profile = UserDetail::Profile();
    const SorrikLevelScriptableObject& levels = ScriptableObjectLoader::Instance()->SorrikLevelData();
    levelCountTxt->SetText(fmt::format("{}\n{}", Localizer::GetLocalizedValue("LEVEL"), profile.level));

    const auto reached = levels.GetSorrikLevelData(profile.level);
    // The saturating sum keeps level + 1 from overflowing at the largest int.
    const auto next = levels.GetSorrikLevelData(engine::SaturatingSum(profile.level, 1));
    // Progress needs the start of this level and of the next. If either is absent from the table,
    // the bar is shown full.
    if (!reached || !next) {
        xpTxt->SetKey("MAX");
        xpImgFill->SetFillAmount(1);
        return;
    }
    // The table holds total XP, so both numbers are counted from the start of the present level.
    // With levels at 100 and 250 and 160 XP in the profile, they are 60 and 150, and the bar
    // stands at 0.4.
    const int current = profile.xp - reached->Xp;
    const int needed = next->Xp - reached->Xp;
    xpTxt->SetText("XP " + ProgressText(current, needed));
    xpImgFill->SetFillAmount(static_cast<float>(current) / static_cast<float>(needed));
}

void SorrikProfile::InitializeFeatherCount() {
    featureCountTxt->SetText(CountText(UserDetail::Profile().FeatherCount));
    // The badge shows the feathers owned, not the price of a feeding.
    UtilityExtensionMethods::ShowBadgeCount(*petFoodCountTxt, UserDetail::Profile().FeatherCount);
}

void SorrikProfile::InitializePetFood() {
    const bool isActive = UserDetail::Profile().IsSorrikActive();
    SorrikMode(!isActive);
    // Stopped in both cases: an active bird gets a fresh countdown, and a second Init must not
    // leave two of them running.
    countdown.Stop();
    if (isActive)
        countdown = StartRoutine(CountDown());
    OnFeedPetAction.Raise();
}

void SorrikProfile::SorrikMode(bool isInactive) {
    backGroundImage->SetColor(isInactive ? darkBgColor : normalBgColor);
    glowImage->SetActive(!isInactive);
    darkBgImage->SetActive(isInactive);
    skeletonGraphic->SetAwake(!isInactive);
    // Despite its name, this panel is shown while the bird is active; the feed button is shown
    // while he is not.
    disabledPetPanel->SetActive(!isInactive);
    feedPetBtn->GetObject().SetActive(isInactive);
}

Routine SorrikProfile::CountDown() {
    // Ends at 0, one step earlier than the timer of SorrikFeedScreen, which still shows zero. The
    // time comes from the profile on each pass, so a feeding made elsewhere is picked up too.
    for (auto left = SorrikFeeding::SecondsLeft(); left > 0; left = SorrikFeeding::SecondsLeft()) {
        timerTxt->SetText(SorrikFeeding::FormatTime(left));
        co_await engine::Seconds(1);
    }
    SorrikMode(true);
    // Tells listeners about the end of the active time with the same event as a feeding, so they
    // must look up the state themselves.
    OnFeedPetAction.Raise();
}

void SorrikProfile::FeedPetActiveBtn() {
    if (!SorrikFeeding::CanAfford()) {
        ScreenFactory::Instance()->Activate<StoreScreen>();
        return;
    }
    AudioManager::Instance()->PlayActivateSorrikSound();
    SorrikFeeding::Feed();
    if (const auto kpi = KpiManager::Get<PetFeedingKpi>())
        kpi->OnPetFeed();
    // Called after Feed, so that it finds the new activation time and starts the countdown from
    // it.
    InitializePetFood();
}

void SorrikProfile::ShowDialogue(const Ref<Object>& dialogue) {
    // Each panel is compared with the one argument, so at most one is open. The block panel
    // appears along with it, and its button calls this again with null to close both.
    xpDialoguePanel->SetActive(dialogue == xpDialoguePanel);
    featherDialoguePanel->SetActive(dialogue == featherDialoguePanel);
    uiBlockPanel->SetActive(static_cast<bool>(dialogue));
}

} // namespace game
