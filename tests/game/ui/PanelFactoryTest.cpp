/*
 * Drives the screen and popup factories with four small panels and checks who is shown, hidden and
 * given the back key, and in which order. The panels write lines such as "a shown" into one shared
 * list, and the tests compare that list. The factories tell their panels a frame after the call,
 * so a test has to step before it reads. The last test turns to the module registry, the singleton
 * manager and the saved files.
 */
#include "engine/ui/UiTest.h"
#include "game/hud/run/UIHandler.h"
#include "game/ui/framework/AutoSingletonManager.h"
#include "game/ui/framework/IOManager.h"
#include "game/ui/framework/ModuleManager.h"
#include "game/ui/framework/PopupFactory.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One list for all the panels, so that the order between two of them is recorded as well.
Global<std::vector<std::string>> calls;

// Base is a template parameter, so inherited members need this-> in front, or the compiler would
// not look for them there.
template <class Base>
class Recording : public Base {
    void Note(std::string_view what) { calls->push_back(fmt::format("{} {}", this->GetObject().Name(), what)); }
    void OnShow() override { Note("shown"); }
    void OnHide() override { Note("hidden"); }
    // Notes whether the flag was up during the call, then closes the panel itself. Closing this
    // way, and not through the factory, adds no "hidden" line, so the tests expect "b back" alone.
    void OnBackKeyPressed() override {
        Note(UIHandler::isBackButtonPressed ? "back" : "back without the flag");
        this->Deactivate();
    }
};

// The factories are asked for a panel by its type, so each of the four needs a class of its own,
// even an empty one.
class FirstScreen : public Recording<ScreenBase> {};
class SecondScreen : public Recording<ScreenBase> {};
class FirstPopup : public Recording<PopupBase> {};
class SecondPopup : public Recording<PopupBase> {};

REGISTER_COMPONENT(FirstScreen);
REGISTER_COMPONENT(SecondScreen);
REGISTER_COMPONENT(FirstPopup);
REGISTER_COMPONENT(SecondPopup);

class PanelFactoryTest : public engine::ui::UiTest {
protected:
    PanelFactoryTest() {
        Show(R"(<Panel component="ScreenFactory PopupFactory">
                  <InputManager><control keyCode="Escape" observers="."/></InputManager>
                  <Screen id="a" component="FirstScreen"/><Screen id="b" component="SecondScreen"/>
                  <Screen id="p" component="FirstPopup"/><Screen id="q" component="SecondPopup"/>
                </Panel>)");
        // Taken after Show, since the factories come into being with the markup.
        screens = ScreenFactory::Instance();
        popups = PopupFactory::Instance();
    }

    std::vector<std::string> AfterBackKey() {
        // Delivers what is still waiting from earlier calls before the list is emptied, so that
        // the answer holds just what the key brought about.
        Step();
        calls->clear();
        engine::Input::FeedKey(engine::Key::Escape, true);
        engine::Input::FeedKey(engine::Key::Escape, false);
        Step(3);
        return calls;
    }

    Ref<ScreenFactory> screens;
    Ref<PopupFactory> popups;
};

TEST_F(PanelFactoryTest, ShowAndHideFollowAFrameLaterEvenWhilePaused) {
    Time::SetScale(0);
    screens->Activate<FirstScreen>();
    // Both calls fall into one frame. Neither may cancel the other: the step delivers the two
    // notices in the order of the calls.
    screens->Deactivate<FirstScreen>();
    EXPECT_THAT(*calls, IsEmpty());
    Step();
    EXPECT_THAT(*calls, ElementsAre("a shown", "a hidden"));
    EXPECT_FALSE(screens->currentScreen());
}

TEST_F(PanelFactoryTest, TheBackKeyClosesScreensInTheOrderOfTheirFirstOpening) {
    screens->Activate<FirstScreen>();
    screens->Activate<SecondScreen>();
    // Opening a screen that is already open does not move it up. The order stays a, b, and the key
    // goes to b.
    screens->Activate<FirstScreen>();
    EXPECT_THAT(AfterBackKey(), ElementsAre("b back"));

    // A top screen that does not want the key still keeps it from the one below: a hears nothing
    // either.
    screens->Activate<SecondScreen>()->ShouldGetNotifiedOnPressingBackButton = false;
    EXPECT_THAT(AfterBackKey(), IsEmpty());
}

TEST_F(PanelFactoryTest, AScreenHiddenBehindTheFactorysBackGivesUpTheKeyAndItsPlace) {
    screens->Activate<FirstScreen>();
    screens->Activate<SecondScreen>();
    // Hidden on its object, so the factory is not told. It has to notice by itself that a lost its
    // place, and the next opening puts a above b, unlike in the test before.
    Named("a").SetActive(false);
    screens->Activate<FirstScreen>();
    EXPECT_EQ(screens->currentScreen()->GetObject().Name(), "a");

    Named("a").SetActive(false);
    EXPECT_THAT(AfterBackKey(), ElementsAre("b back"));
}

TEST_F(PanelFactoryTest, AHiddenPopupLeavesTheStackOnceItIsOnTop) {
    const Ref<PopupBase> lower = popups->Activate<FirstPopup>();
    const Ref<PopupBase> upper = popups->Activate<SecondPopup>();
    // Closes the lower popup while the upper one covers it. It becomes inactive at once, but
    // leaves the stack when q above it has gone, so afterwards no popup is current.
    popups->Deactivate<FirstPopup>();
    EXPECT_FALSE(lower->IsActive());
    EXPECT_EQ(popups->CurrentPopup(), upper);

    EXPECT_THAT(AfterBackKey(), ElementsAre("q back"));
    // False, because q has already closed itself on the back key.
    EXPECT_FALSE(popups->Deactivate(upper));
    EXPECT_FALSE(popups->CurrentPopup());
}

struct Counter : IModule {
    void Initialize(ModuleConfig&) override { ++count; }
    void Fields(engine::JsonFields& f) { f("count", count); }

    int count = 0;
};

struct Keeper : AutoSingletonManager<Keeper> {
    void InitManager() override { ++inits; }

    int inits = 0;
};

TEST_F(PanelFactoryTest, RegistriesKeepOneOfEachAndFilesRoundTrip) {
    const auto config = std::make_shared<ModuleConfigOf<Counter>>();
    // The same configuration is listed twice. One Counter is kept and initialized for both
    // entries, so its count is 2.
    Object::Create("modules").Add<ModuleManager>(GameConfig{{config, config}});
    EXPECT_EQ(ModuleManager::GetModule<Counter>().count, 2);

    EXPECT_EQ(Keeper::Instance(), Keeper::Instance());
    EXPECT_EQ(Keeper::Instance()->inits, 1);

    // The folder must be open before anything is saved. The loaded Counter is a new one that was
    // not initialized, so its 2 can come from the file alone.
    engine::DataFolder::Open(folder.Path());
    IOManager::SaveFile(ModuleManager::GetModule<Counter>(), "counter");
    EXPECT_EQ(IOManager::LoadFile<Counter>("counter").count, 2);
    IOManager::DeleteAsset("counter");
    // A missing file throws and does not give a fresh Counter with 0.
    EXPECT_ANY_THROW(IOManager::LoadFile<Counter>("counter"));
}

} // namespace
} // namespace game
