/*
 * Pop-ups, the loading overlay, toasts and localized texts are driven through scripted commands
 * and direct calls. The fixture lets the game start, then keeps references to the shared dialog
 * and overlay, and one action that counts its calls. Most tests show something, answer or wait,
 * and compare the visible screens and texts with that count. Some stop the time scale to tell
 * apart what follows game time and what goes on while the game is still.
 */
#include "engine/text/RichText.h"
#include "engine/ui/Inspect.h"
#include "game/GameTest.h"
#include "game/core/flow/GameController.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/popups/ToastMessageController.h"
#include "game/ui/text/Localizer.h"

namespace game {
namespace {

using testing::Contains;

class DialogsTest : public test::GameTest {
protected:
    DialogsTest() {
        // The wait gives the game time to create its screens before the references are fetched.
        Play("wait 8");
        dialog = CommonPopUpScreen::GetInstance();
        overlay = ScreenFactory::Instance()->GetScreen<LoadingScreen>();
    }

    void Ask(bool aboutLogOut) { dialog->ShowPopUp("Sure?", count, "Title", "Yes", "No", aboutLogOut); }

    Ref<CommonPopUpScreen> dialog;
    Ref<LoadingScreen> overlay;
    int calls = 0;
    // The action reads the fixture through this, so one counter serves every dialog in a test.
    const Action count = Action::Unowned([this] { ++calls; });
};

TEST_F(DialogsTest, TextsAreIsolatedInArabicOnlyAndAMissingFileKeepsThem) {
    using engine::text::IsolateLines;
    EXPECT_EQ(Localizer::GetLocalizedValue("YES", FormatOptions::ALL_LOWER_CASE), "yes");
    EXPECT_EQ(Localizer::GetLocalizedValue("ARABIC"), IsolateLines("العربية"));
    // Keys are matched exactly: the leading space is not trimmed, and the missing key shows up in
    // the text.
    EXPECT_EQ(Localizer::GetLocalizedValue(" YES"), "Key: ' YES' not found!");

    Play("language arabic");
    EXPECT_EQ(Localizer::GetLocalizedValue("YES"), IsolateLines("نعم"));
    // The switch to French leaves the Arabic texts in place. GetLocalizedValue_N returns them
    // without the isolation that GetLocalizedValue adds.
    Localizer::SetCurrentLanguage(Localizer::SupportedLanguage::French);
    EXPECT_EQ(Localizer::GetLocalizedValue_N("YES"), "نعم");
}

TEST_F(DialogsTest, FailureCodesAreExplainedOrPassedOver) {
    // A null text means that the dialog must stay closed. Code 500 is reported only with
    // explainAny, while 12 is passed over even with it.
    const struct {
        int code;
        bool explainAny;
        const char* text;
    } cases[] = {
        {230, false, "You do not have enough for this."},
        {204, false, "Already logged in with other device"},
        {500, true, "Error code : 500"},
        {13, false, "There is no network connection. Please connect and try again.\nError code : 13"},
        {500, false, nullptr},
        {12, true, nullptr},
    };
    for (const auto& [code, explainAny, text] : cases) {
        SCOPED_TRACE(code);
        dialog->ShowErrorPopUp(code, count, explainAny);
        ASSERT_EQ(dialog->IsOpen(), text != nullptr);
        if (text) {
            EXPECT_THAT(engine::ui::inspect::VisibleTexts(), Contains(text));
            Play("wait 0.5; back; expect screens lacks CommonPopUpScreen; expect screens lacks AlertpopupScreen");
        }
    }
    // Leaving an error with the back key must not run the action handed to it.
    EXPECT_EQ(calls, 0);

    // The same code 230 that opened the dialog above is ignored in the pause menu.
    GameController::GetInstance()->currentGameState = GameState::PauseMenu;
    dialog->ShowErrorPopUp(230);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(DialogsTest, OnlyOkayConfirmsALogOut) {
    // The number is how often the action must run. The back key confirms an ordinary question but
    // not a log-out.
    const std::tuple<bool, const char*, int> cases[] = {
        {false, "back", 1}, {false, "tap cancelButton", 0}, {true, "back", 0}, {true, "tap okayBtn", 1}};
    for (const auto& [aboutLogOut, answer, expected] : cases) {
        Ask(aboutLogOut);
        Play(fmt::format("wait 0.5; {}", answer));
        EXPECT_FALSE(dialog->IsOpen());
        // std::exchange reads the count and sets it to 0, so each case starts afresh.
        EXPECT_EQ(std::exchange(calls, 0), expected) << answer;
    }
}

TEST_F(DialogsTest, NoShowIsLostAndNoVariantIsLeftBehind) {
    Ask(false);
    // The second pop-up replaces the first while that is open, and its button asks the first
    // question again. The final okayBtn must then reach the counting action, and no text of the
    // other variant may remain.
    dialog->ShowNoInternetPopUp("Offline", Action::Unowned([this] { Ask(false); }), "Title", "Okay");
    Play("wait 0.5; expect texts omits Sure?; tap popUpOkayBtn; wait 0.5; expect texts omits Offline; tap okayBtn");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(DialogsTest, TheOverlayTimesOutFromItsLastOpeningAndForgetsItsAction) {
    LoadingScreen::Show();
    overlay->OnTimeOut(count);
    Play("wait 20");
    LoadingScreen::Show();
    // The second Show starts the time anew: 29 s later, 49 s after the first, the overlay is still
    // up, and it closes by 30.3 s. The back key does not close it.
    Play("wait 29; back; expect screens has LoadingScreen; wait 1.3; expect screens lacks LoadingScreen");
    EXPECT_EQ(calls, 1);

    LoadingScreen::Show();
    overlay->OnTimeOut(count);
    // Hide must drop the action. The next Show sets none, so its own time-out leaves the count at
    // 1.
    LoadingScreen::Hide();
    Play("wait 0.2");
    LoadingScreen::Show();
    Play("wait 31");
    EXPECT_EQ(calls, 1);
    EXPECT_NE(ScreenFactory::Instance()->currentScreen(), Ref<ScreenBase>(overlay));
}

TEST_F(DialogsTest, TheOverlayNoticesALostConnectionWhilePaused) {
    Time::SetScale(0);
    LoadingScreen::Show();
    // 35 s would exceed the 30 s limit if game time ran. The connection is still watched, and its
    // loss closes the overlay within 2.1 s.
    Play("wait 35; expect screens has LoadingScreen; net off; wait 2.1; expect screens lacks LoadingScreen");
}

TEST_F(DialogsTest, TheSocialLoginThanksCloseByThemselvesAlsoWhileTheGameIsStill) {
    Time::SetScale(0);
    Play("open FacebookRewardScreen; wait 4.3; expect screens has FacebookRewardScreen");
    Play("wait 0.4; expect screens lacks FacebookRewardScreen");
    // The time scale is global state, so it is put back for whatever follows.
    Time::SetScale(1);
}

TEST_F(DialogsTest, TheAlertRestartsOrLeavesARunAndQuitsFromHome) {
    const std::string pause = "auto 6; tap pausebutton; until PauseScreen; wait 0.5;";
    Play("veteran; start;" + pause + "tap restartButton; wait 0.5; expect texts has RESTART; tap noButton");
    Play("expect gameState == PauseMenu; tap restartButton; wait 0.5; tap yesButton; until Playing");
    // A small distance shows that the run began again instead of going on from where it was
    // paused.
    EXPECT_LT(Number("run.distance"), 20);

    Play(pause + "tap exitButton; wait 0.5; expect texts has Leave?; tap yesButton; until MainMenuScreen; wait 1");
    Play("expect screens lacks ResultScreen; expect screens lacks PauseScreen; expect screens lacks AlertpopupScreen");
    EXPECT_EQ(Time::Scale(), 1);

    Play("home; back; wait 0.5; expect texts has Quit?");
    // The answer ends the game, so it is executed alone, and the driver is then asked whether it
    // still runs.
    driver->Execute("tap yesButton");
    EXPECT_FALSE(driver->IsRunning());
}

TEST_F(DialogsTest, ToastsTakeTurnsAndFreezeWithTheGame) {
    ToastMessageController::Instance()->ShowCoinToastMessage("+77");
    ToastMessageController::Instance()->ShowMissionAndChallengeMessage("Done");
    // Done was requested right after the coins, but must wait until that toast has gone.
    Play("wait 2.1; expect texts has +77; expect texts omits Done; wait 0.9; expect texts omits +77");
    Time::SetScale(0);
    Play("wait 10");
    Time::SetScale(1);
    // Ten seconds at scale 0 use up none of the toast's time: it is still there 1.9 s after time
    // resumes and gone 0.5 s later.
    Play("wait 1.9; expect texts has Done; wait 0.5; expect texts omits Done");
}

} // namespace
} // namespace game
