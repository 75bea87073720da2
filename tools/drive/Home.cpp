// The ways to the home screen and from there into a run.

#include "drive/Home.h"

#include "drive/Command.h"
#include "drive/State.h"
#include "engine/saves/Preferences.h"
#include "engine/ui/Inspect.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/GameController.h"

namespace drive {

namespace {

namespace inspect = engine::ui::inspect;

constexpr float PATIENCE = 90;
/// Long enough for a pop-up to appear or to go.
constexpr float GLANCE = 0.25f;
/// The home screen's pop-ups follow one another within this time.
constexpr float QUIET_SECONDS = 1;
constexpr int ALL_TUTORIAL_STEPS = 5;
constexpr char PLAY_BUTTON[] = "TaptoPlayButton";

[[noreturn]] void GiveUp(std::string_view goal) {
    throw Failure("{}: the state is {} with {}", goal, ReadState("gameState").Dump(), ReadState("screens").Dump());
}

std::string TopScreen() {
    const engine::Json screens = ReadState("screens");
    return screens.Items().empty() ? "" : *screens.Items().back().AsText();
}

bool TapIfReachable(Driver& driver, std::string_view id) {
    const auto point = inspect::TapPoint(id);
    if (point)
        driver.Tap(*point);
    return point.has_value();
}

/// Tries what commits the player to least: a close button, the back key, and only then the one button there is.
void DismissTopmost(Driver& driver) {
    for (const char* id : {"sheetCloseBtn", "closeBtn", "backBtn"})
        if (TapIfReachable(driver, id))
            return;
    const std::string top = TopScreen();
    for (const char* bare : {"", "MainMenuScreen", "LanguageSelector", "LoadingScreen", "GamePlayScreen"})
        if (top == bare)
            return;
    driver.Press(engine::Key::Escape);
    driver.Wait(GLANCE);
    if (const auto tappable = inspect::Tappable(); TopScreen() == top && !tappable.empty())
        TapIfReachable(driver, tappable.back());
}

/// One move on the way out of a run and through the lessons that follow it, or else out of the topmost screen.
void HeadForHome(Driver& driver) {
    // A guided run cannot be paused at every hint: it is played to its end.
    if (IsShowing("Playing") && game::GameController::GetInstance()->IsAnyTutorialOn())
        driver.Execute(fmt::format("auto {}", GLANCE));
    for (const char* id : {"pausebutton", "PauseScreen/exitButton", "tutorialSorrikBtn", "tutorial_2",
                           "tutorialCharmUpgradeBtn", "tutorial_4", "mainMenu", "sorrikFeedBtnTutorial"})
        if (TapIfReachable(driver, id))
            return;
    if (IsShowing("PauseScreen") && TapIfReachable(driver, "yesButton"))
        return;
    if (!game::UserDetail::Profile().menuTutorialPlayed && TapIfReachable(driver, "petFeedButton"))
        return;
    DismissTopmost(driver);
}

void Veteran(Call& call) {
    const bool keepPopUps = call.HasMore() && call.Choice({"popups"}) == 0;
    BecomeVeteran(call.driver);
    if (!keepPopUps)
        ReachHome(call.driver);
}

const bool registered = RegisterCommands({
    {"home", [](Call& call) { ReachHome(call.driver); }},
    {"start", [](Call& call) { StartRun(call.driver); }},
    {"veteran", Veteran},
});

} // namespace

void WaitForHome(Driver& driver) {
    if (!driver.WaitUntil([] { return IsShowing("MainMenuScreen"); }, PATIENCE))
        GiveUp("no home screen");
}

void ReachHome(Driver& driver) {
    if (!driver.WaitUntil([] { return !IsShowing("SplashScreen"); }, PATIENCE))
        GiveUp("the splash stays");
    float quiet = 0;
    for (float waited = 0; quiet < QUIET_SECONDS; waited += GLANCE) {
        if (waited > PATIENCE)
            GiveUp("tap to play cannot be reached");
        const std::string top = TopScreen();
        const bool isClear = (top == "MainMenuScreen" || top == "LanguageSelector") && inspect::TapPoint(PLAY_BUTTON);
        quiet = isClear ? quiet + GLANCE : 0;
        if (!isClear)
            HeadForHome(driver);
        driver.Wait(GLANCE);
    }
}

void StartRun(Driver& driver) {
    ReachHome(driver);
    TapIfReachable(driver, PLAY_BUTTON);
    const auto isPlaying = [] { return IsShowing("Playing"); };
    for (float waited = 0; !driver.WaitUntil(isPlaying, GLANCE); waited += GLANCE) {
        if (waited > PATIENCE)
            GiveUp("the run does not start");
        DismissTopmost(driver);
    }
}

void BecomeVeteran(Driver& driver) {
    using engine::Preferences;
    using namespace game::GameVariables;

    WaitForHome(driver);
    game::UserData& profile = game::UserDetail::Profile();
    profile.gameplayTutorialPlayed = profile.menuTutorialPlayed = profile.coinCollectTutorialPlayed = 1;
    for (const char* key : {GAMEPLAY_TUTORIAL, POWERUP_TUTORIAL, RESULT_SCREEN_TUTORIAL})
        Preferences::SetBool(key, true);
    Preferences::SetInt(game::GameConstants::PreferenceKey::TutorialSteps, ALL_TUTORIAL_STEPS);

    driver.Relaunch();
    WaitForHome(driver);
    driver.Wait(GLANCE);
}

} // namespace drive
