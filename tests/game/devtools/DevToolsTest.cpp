/*
 * Runs the developer tools through their real screens and checks what they leave behind: balances,
 * the runner's state, JSON files and a screenshot. The fixture turns developer mode on before
 * anything is launched, and OpenTool starts straight in one tool's scene. Tests then fill controls
 * by id, tap through command strings and read the written files back from the project folder.
 */
#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/TextField.h"
#include "game/devtools/ProjectFolder.h"
#include "game/devtools/localisation/ClueHolder.h"
#include "game/devtools/localisation/SerializeJSON.h"
#include "game/hud/RunTest.h"
#include "game/track/road/ChunkSpawnDetails.h"

namespace game {
namespace {

class DevToolsTest : public RunTest {
protected:
    DevToolsTest() { settings.game.developer = true; }

    void OpenTool(std::string_view name) {
        settings.game.scene = fmt::format("tools/{}", name);
        Play("wait 0.1");
    }
    template <class Control>
    static Control& Find(std::string_view id) {
        // The first match is used. An id that finds none makes at throw, so a missing control ends
        // the test.
        return *engine::ui::inspect::Find(id).at(0)->template Get<Control>();
    }
    static void Fill(std::string_view id, std::string text) { Find<engine::ui::TextField>(id).SetText(text); }
};

TEST_F(DevToolsTest, APlayerSeesNoneOfIt) {
    // Undoes the constructor's choice before the first Play.
    settings.game.developer = false;
    Play("veteran; expect tappable lacks debuggerBtn");
    StartRun();
    Play("expect tappable lacks debugWindowBtn");
    // Sent straight to the driver, because a refusal is the answer wanted here.
    EXPECT_EQ(driver->Execute("open Debugger")["ok"], false);
}

TEST_F(DevToolsTest, ThePanelAddsCoinsOutsideARunAndTheOverlayPauses) {
    Play("veteran; set profile.coins 0; tap debuggerBtn; expect texts has APPODEAL; expect texts has SysInfo");
    const std::string add = "tap coinsBtn; tap coinText; type 500; tap addCoinBtn; wait 0.2";
    // The first tap on the add button comes before an amount is typed and must add nothing: 0 plus
    // the typed 500 is 500.
    Play("tap coinsBtn; tap addCoinBtn; " + add + "; expect profile.coins == 500; back");
    StartRun();
    // Inside a run the same steps must credit nothing, so the balance stays at 500 and does not
    // reach 1000.
    Play("tap debuggerBtn; " + add + "; expect profile.coins == 500; back");
    Play("tap debugWindowBtn; wait 0.5; expect screens has PauseScreen; expect texts has 0-0-0-0-0");
    Play("back; expect screens lacks DebugWindow; expect screens has PauseScreen");
}

TEST_F(DevToolsTest, TheInvisibleSwitchHoldsForEveryNewRunner) {
    Play("veteran; tap debuggerBtn; tap invisibleToggle; back");
    for (int run = 1; run <= 2; ++run) {
        StartRun();
        Play("wait 5");
        EXPECT_TRUE(GameController::Runner()->isInvisible()) << run;
        Play("home");
    }
    Play("tap debuggerBtn; tap invisibleToggle; back; start");
    EXPECT_FALSE(GameController::Runner()->isInvisible());
}

TEST_F(DevToolsTest, TheLayoutFormAppendsWhatWasChosen) {
    OpenTool("layouts");
    Fill("segmentName", "gate");
    Find<engine::ui::Dropdown>("segmengridIndex").SetValue(4);
    Find<engine::ui::Dropdown>("laneIndex").SetValue(2);
    Find<engine::ui::Dropdown>("obstacleIndex").SetValue(7);
    Play("tap createJson");
    Fill("segmentName", "full");
    // More taps than the 27 obstacles expected below, so the last ones must add nothing.
    for (int row = 0; row < 30; ++row)
        Play("tap AddGrid");
    Play("tap createJson");

    auto text = engine::ReadFile(ProjectPath("Game/Assets/Resources/ObstacleTextAsset/ObstacleSpawndata.Json")).value();
    // The file is a list of entries without outer braces. Its last character gives way to the
    // closing brace, and the opening one is put in front.
    text.back() = '}';
    const auto table = *engine::ParseJson<engine::OrderedMap<std::string, std::string>>("{" + text);
    // With three lanes to a row, row 4 and lane 2 give 4 * 3 + 2 = 14. The chosen obstacle, 7,
    // becomes the category.
    EXPECT_EQ(table.at("gate"), R"({"obstacles":[{"index":14,"category":7,"length":1}]})");
    EXPECT_EQ(engine::ParseJson<ChunkSpawnDetails>(table.at("full"))->obstacles.size(), 27u);
}

TEST_F(DevToolsTest, TheRemoverWritesItsCopyOnce) {
    OpenTool("segments");
    const auto tables = ProjectPath("Game/Assets/Resources/ObstacleTextAsset");
    // Removing S2 turns the key S1,S2 into S1 and its value into a single S3. The later S1 now has
    // the same key and loses to the earlier one, and A keeps an empty value.
    engine::WriteFile(tables / "SegmentSpawnData.json", R"({"S1,S2": "S2,S3,S3", "S1": "S4", "A": "S2"})");
    // The second removal would empty S1 as well, but the copy exists by then and must stay as it
    // was.
    for (const char* names : {"S2", "S3"}) {
        Fill("segmentsToRemove", names);
        Play("tap removeBtn");
        EXPECT_EQ(engine::ReadFile(tables / "SegmentSpawnData_new.Json"), R"({"S1":"S3","A":""})");
    }
}

TEST_F(DevToolsTest, TheLanguageEditorSavesWhatItAndTheGameCanLoad) {
    OpenTool("languages");
    const auto rows = engine::FindComponent<ClueHolder>();
    // Saving puts keys in capitals, so hello and HELLO become one key, and the first text, Hi, is
    // kept. The file's name goes to lower case.
    rows->PopulateData({{"hello", "Hi"}, {"HELLO", "Hey"}, {"bye", "سلام"}});
    Fill("fileNameInp", "Arabic.json");
    Play("tap saveBtn; expect texts contains saved; tap alertOkBtn");
    engine::Assets::Mount(SerializeJSON::DataPath().parent_path());
    EXPECT_EQ(engine::LoadJsonAsset("Languages/arabic.json").Dump(), R"({"HELLO":"Hi","BYE":"سلام"})");
    Play("tap loadBtn; expect texts contains successfully; tap alertOkBtn");
    EXPECT_EQ(rows->Clues().size(), 2u);

    engine::WriteFile(SerializeJSON::DataPath() / "arabic.json", "{");
    Play("tap loadBtn; expect texts contains not a language file; tap alertOkBtn");
    Fill("fileNameInp", "../out.json");
    Play("tap saveBtn; expect texts contains without a folder; tap alertOkBtn");
    // A folder of that name passes the check of the name but cannot be opened for writing.
    std::filesystem::create_directories(SerializeJSON::DataPath() / "folder.json");
    Fill("fileNameInp", "folder.json");
    Play("tap saveBtn; expect texts contains Cannot write");
}

TEST_F(DevToolsTest, TheDemosAnswer) {
    OpenTool("demos");
    Play("wait 3; tap OnInitialize; wait 0.2; expect texts has Initialized; tap Test; tap Ray; tap LoadImage");
    Play("tap Throw; tap Throw");
    // Two throws leave one recorded error.
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("test exception please ignore")));
    Play("render on; wait 0.05; key k; render off");
    EXPECT_TRUE(engine::FileExists(engine::DataFolder::Path("testscreen-0.png")));
}

} // namespace
} // namespace game
