/*
 * Plays the game through scripted taps to check how characters and outfits are unlocked, bought,
 * worn and shown. A test usually puts the profile just below or just at a limit, taps through the
 * shop or the profile page, and then reads the character records, the runner or the objects of the
 * scene. Relaunches between the steps show that a result was saved and not just kept in memory.
 */
#include "game/shop/characters/Characters.h"

#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/InformationPopup.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/shop/characters/CharacterSelectionScreen.h"
#include "game/shop/characters/OutFitPanel.h"
#include "game/ui/home/MainMenuScreen.h"

namespace game {
namespace {

class CharactersTest : public test::GameTest {
protected:
    static bool IsUnlocked(int id) { return Characters::Record(id).is_character_unlocked; }
    static Object& Runner() { return GameController::Runner()->GetObject(); }
    void OpenShopTab() { Play("tap shopButton; wait 0.5; tap characterBtn; wait 0.5"); }
};

TEST_F(CharactersTest, RunsAddUpToTheThirdAndAnEmptyRunUnlocksNothing) {
    LaunchAsReturningPlayer();
    // The runs add up to 0 + 48800 + 1199 = 49999, and the 1 raised after the loop makes 50000,
    // which unlocks. The relaunch after each run shows that the sum is kept on disk.
    for (const int distance : {0, 48800, 1199}) {
        UIHandler::characterUnlock.Raise(distance);
        Play("wait 1; relaunch; home");
        EXPECT_FALSE(IsUnlocked(3)) << distance;
    }
    UIHandler::characterUnlock.Raise(1);
    EXPECT_TRUE(IsUnlocked(3));
}

TEST_F(CharactersTest, TheShopUnlocksTheThirdOnlyPastTheDistance) {
    Play("veteran; set profile.totalDistanceTravelled 50000");
    OpenShopTab();
    // Two steps to the right lead to the third character. The shop wants more than 50000, so
    // exactly 50000 still reads Locked, although a run that reaches 50000 does unlock.
    Play("tap rightMoveBtn; tap rightMoveBtn; wait 0.5; expect texts has Locked");
    // Paging away and back shows the third page afresh, now with the greater distance.
    Play("set profile.totalDistanceTravelled 50001; tap leftMoveBtn; tap rightMoveBtn; tap characterActionBtn");
    EXPECT_EQ(GameController::Runner()->GetCharacterId(), 3);
}

TEST_F(CharactersTest, TheShopsButtonForgetsThePreviousVisit) {
    Play("veteran; set profile.coins 25000");
    OpenShopTab();
    // The first visit ends on the second character, which 25000 coins would buy. After reopening,
    // the button has to act for the character shown first, so the coins stay.
    Play("tap rightMoveBtn; back; wait 0.5");
    OpenShopTab();
    Play("tap characterActionBtn; expect profile.coins == 25000");
}

TEST_F(CharactersTest, TheProfileStillPagesAfterARefusalAndAPurchaseOutlastsABackendThatIsDown) {
    Play("veteran; set profile.coins 24999; tap profileButton; wait 1; tap 520 500; wait 1");
    // With one coin too few, the first refusal opens one pop-up and the second refusal another.
    // Both are closed again, to see that neither leaves the page stuck.
    Play("tap buyBtn; until IapDynamicPopUpScreen 1; back; tap buyBtn; until BundleScreen 1; back; wait 0.5");
    // Taps near the left and right edges of the screen, at x 20 and x 520, turn the pages.
    Play("tap 20 500; wait 1; expect texts has Fahed; tap 520 500; wait 1");

    // The coins are taken and the character is given although the backend fails. The relaunch then
    // shows that the purchase was saved on the device.
    Play("service backend fail; set profile.coins 25000; tap buyBtn; wait 2; expect profile.coins == 0");
    Play("service backend ok; relaunch; home; tap profileButton; wait 1; tap 520 500; wait 1; tap selectBtn");
    Play("expect texts has Selected");
    EXPECT_EQ(GameController::Runner()->GetCharacterId(), 2);
}

TEST_F(CharactersTest, TheCoinLeadsTheCharactersPriceInTheReadingOrderOfEachLanguage) {
    Play("veteran");
    // The page is looked up once, before it is first opened, and the same object serves both
    // visits.
    const Object& page = engine::FindComponents<CharacterSelectionScreen>(true).at(0)->GetObject();
    const auto shownCoinIsLeftOfPrice = [&] {
        Play("tap profileButton; wait 1; drag 400 500 100 500; wait 1");
        const auto& buy = *page.Find("buyBtn")->Get<engine::ui::Button>();
        const Object& english = buy.Icon()->GetObject();
        // There are two coin pictures, the button's own icon for English and another for Arabic.
        // Exactly one of them may be active, and its centre is compared with the centre of the
        // price.
        const Object& coin = english.IsActive() ? english : *page.Find("arabicCoinImg");
        EXPECT_NE(english.IsActive(), page.Find("arabicCoinImg")->IsActive());
        const float price = buy.Label()->GetObject().Get<engine::ui::Rect>()->ScreenBox().Centre().x;
        const bool isLeft = coin.Get<engine::ui::Rect>()->ScreenBox().Centre().x < price;
        Play("home");
        return isLeft;
    };
    EXPECT_TRUE(shownCoinIsLeftOfPrice());
    Play("language arabic");
    EXPECT_FALSE(shownCoinIsLeftOfPrice());
}

TEST_F(CharactersTest, AProfileThatHasLostACharacterGetsItBackLocked) {
    LaunchAsReturningPlayer();
    auto& characters = UserDetail::Profile().userCharacterDetails;
    characters.at(1)->is_character_unlocked = true;
    // The first and the last entry go, so the unlocked one moves from index 1 to index 0. Its page
    // must still offer Select, which means that records may not be matched to characters by their
    // place in the list.
    characters.erase(characters.begin());
    characters.pop_back();
    UserDetail::GetInstance()->Save();
    // The kill comes right after the save, so the next launch reads the damaged list. With the net
    // off, the list has to be mended on the device itself.
    Kill();
    Play("net off; until MainMenuScreen; home; tap profileButton; wait 1; drag 400 500 100 500; wait 1");
    Play("expect texts has Shaheen; expect texts has Select; drag 400 500 100 500; wait 1; expect texts has Locked");
    EXPECT_TRUE(IsUnlocked(1));
}

TEST_F(CharactersTest, HomeShowsOneSorrikInTheCageOrOnTheHerosArmAndTheTopVipsIsGolden) {
    LaunchAsReturningPlayer();
    const Ref<Object> onArm = Runner().Find("PerchedSorrik");
    const auto cages = engine::FindComponents<engine::ModelRenderer>();
    // The caged bird is hidden by disabling its renderer and the perched one by deactivating its
    // object. That is why the checks below ask one for IsEnabled and the other for IsActive.
    const auto inCage =
        *std::ranges::find_if(cages, [](const auto& bird) { return bird->GetObject().Name() == "CagedSorrik"; });
    const auto isGolden = [](const Object& bird) {
        return bird.Get<engine::ModelRenderer>()->GetModel() == engine::LoadModel("figures/sorrik_golden");
    };
    Play("wait 0.2");
    EXPECT_FALSE(onArm->IsActive());
    EXPECT_TRUE(inCage->IsEnabled());
    EXPECT_FALSE(isGolden(inCage->GetObject()));

    Play("set profile.is_vip_user 1; set profile.vip_type 3; wait 0.2");
    EXPECT_TRUE(isGolden(inCage->GetObject()));
    // An activation time equal to the start of the test's day moves the bird from the cage to the
    // arm. The golden model has to follow it there.
    Play("set profile.sorrikActivatedTime 10:00:00 15 January, 2026; wait 0.2");
    EXPECT_TRUE(onArm->IsActive());
    EXPECT_TRUE(isGolden(*onArm));
    EXPECT_FALSE(inCage->IsEnabled());

    // During a run neither bird of the home screen may show.
    Play("start; wait 0.5");
    EXPECT_FALSE(onArm->IsActive());
    EXPECT_FALSE(inCage->IsEnabled());
}

TEST_F(CharactersTest, TheCasualOutfitIsBoughtOnceAndStaysBoughtAndALockedOneCannotBeWorn) {
    const engine::Tracked listener;
    const auto isAchieved = [&] {
        bool achieved = false;
        AchievementManager::CheckAchivementUnlocked(
            AchievementIds::Purchase_Casual_Outfit, AchievementIds::Collect_1000_Coins,
            AchievementIds::Collect_10000_Coins, {&listener, [&](bool casual, bool, bool) { achieved = casual; }});
        // The answer arrives through a callback that writes to the local above, so the wait has to
        // end before the function returns.
        Play("wait 0.5");
        return achieved;
    };
    // At 540x960 the cards lie one above another; a tap on the portrait is a tap on the card.
    const std::string openOutfits = "tap profileButton; wait 1; tap outfitsBtn; wait 1", casual = "tap 100 400",
                      souq = "tap 100 145";
    Play("veteran; tap achievementBtn; tap sheetConfirmBtn; wait 1; tap sheetCloseBtn; set profile.coins 24999");
    Play(openOutfits + "; tap buyButton; wait 0.5; expect texts contains You don't have enough coins");
    // With 24999 coins the outfit is still locked. Tapping its card and then the other one must
    // neither spend coins nor change the selection.
    Play("tap okayBtn; wait 0.5; " + casual + "; " + souq + "; expect profile.coins == 24999");
    EXPECT_EQ(Characters::SelectedId(), 1);

    Play("back; back; set profile.coins 25000; " + openOutfits + "; tap buyButton; wait 1; expect profile.coins == 0");
    EXPECT_TRUE(isAchieved());
    EXPECT_EQ(UserDetail::Profile().casualOutfitPurchasePendingToUpdate, 0);
    // The relaunch shows that the outfit was saved as bought: the buy button is gone, and a tap on
    // the card now wears it.
    Play("relaunch; home; " + openOutfits + "; expect tappable lacks buyButton; " + casual + "; wait 0.5");
    EXPECT_EQ(Characters::SelectedId(), 2);
    EXPECT_EQ(GameController::Runner()->GetCharacterId(), 2);
    const auto cards = engine::FindComponents<OutFitPanel>();
    // Putting on one outfit has to take the mark off the one worn before, so exactly one card
    // carries it.
    EXPECT_EQ(std::ranges::count_if(
                  cards, [](const auto& card) { return card->GetObject().Find("selectedOutfitPanel")->IsActive(); }),
              1);
    Play("back; wait 1; expect texts has Fahed; expect texts omits Selected");
}

TEST_F(CharactersTest, TheOutfitsRefuseInThePlayersLanguageAndHomeShowsTheCarpetOfTheOutfitWorn) {
    const std::string openOutfits = "tap profileButton; wait 1; tap outfitsBtn; wait 1";
    // The refusal and a plain opening share one notice object. The refusal changes its picture,
    // and the next plain opening has to bring the no_ads picture back.
    const auto noticeShowsMissingAd = [] {
        const Object& notice = engine::FindComponents<InformationPopup>(true).at(0)->GetObject();
        return notice.Find("noticeIcon")->Get<engine::ui::Image>()->GetSprite() == engine::ui::Sprite("no_ads");
    };
    Play("veteran; language arabic; set profile.coins 24999; " + openOutfits + "; tap buyButton; wait 0.5");
    Play("expect texts has ليست لديك عملات كافية");
    EXPECT_FALSE(noticeShowsMissingAd());
    Play("tap okayBtn; wait 0.5; open InformationPopup");
    EXPECT_TRUE(noticeShowsMissingAd());
    Play("home");

    Play("set profile.coins 25000; " + openOutfits + "; tap buyButton; wait 0.5; tap selectCaption; home");
    const Object& home = engine::FindComponents<MainMenuScreen>(true).at(0)->GetObject();
    EXPECT_EQ(home.Find("carpetImage")->Get<engine::ui::Image>()->GetSprite(), engine::ui::Sprite("carpet_2"));
}

} // namespace
} // namespace game
