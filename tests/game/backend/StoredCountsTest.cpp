/*
 * Damages chosen values in a saved profile and checks that the next launch mends those and keeps
 * the rest. SavedProfile plays, quits and returns the file as Json, With plants the damage, and
 * the result is written back for a relaunch to read. The loaded profile is then turned into Json
 * again, so that At can look a field up by the same path that damaged it. Some tests also read the
 * damaged Json straight into a UserData, whose TakeMended names the fields that were repaired. The
 * high score of 4321 is the usual witness that the rest of the profile survived.
 */
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "game/backend/profile/SaveGameData.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/ui/text/Localizer.h"

#include <limits>
#include <string>

namespace {

using engine::Json;

class StoredCountsTest : public test::GameTest {
protected:
    // Copies of a damaged file are looked for beside this one, under its name with ".damaged"
    // added, then ".damaged2".
    const std::filesystem::path save = folder.Path() / "User_data_7/userdata_1.dat";

    /// Leaves a profile on the disk alone, for the next launch to bring back; `before` makes the player.
    Json SavedProfile(const std::string& before = "") {
        // The text in `before` is pasted straight into the script, so it has to end in "; ". The
        // high score and the play count are set after it and so win over anything it does to them.
        Play("until MainMenuScreen; " + before + "net off; set profile.highScore 4321; set profile.totalGameplay 17");
        driver->Quit();
        return Json::Parse(engine::ReadFile(save).value()).ValueOr({});
    }
};

/// `record` with the member at `path` ("powerUps.duration") set to `value`; in a list, that of its first item.
Json With(Json record, std::string_view path, const Json& value) {
    // With the path "powerUps.duration", the first call takes "powerUps" and hands the list found
    // there on with "duration"; the list hands that to its first item, where the value is set. The
    // record is taken by value, so the caller's own stays as it was.
    const auto dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    // A list uses up no part of the path, and is entered only when some path is left for it. One
    // that the path ends on, as in "sessionManager.gameplaySessionTime", is replaced whole by the
    // step below. An empty list comes back empty, without the value.
    if (record.IsArray()) {
        Json list = Json::Array();
        // The new list is empty only while the first item is being added, which is how that item
        // alone gets the value.
        for (const Json& item : record.Items())
            list.Add(list.Items().empty() ? With(item, path, value) : item);
        return list;
    }
    record.Set(name, dot == std::string_view::npos ? value : With(record[name], path.substr(dot + 1), value));
    return record;
}

/// The number at `path` in `record`, taking the first item of each list on the way.
std::optional<double> At(const Json& record, std::string_view path) {
    // Lists are tested before the end of the path, so a path that ends on a list gives its first
    // number: [90, 30] reads as 90. An empty list gives no number at all.
    if (record.IsArray())
        return record.Items().empty() ? std::nullopt : At(record.Items().front(), path);
    if (path.empty())
        return record.AsReal();
    const auto dot = path.find('.');
    return At(record[path.substr(0, dot)], dot == std::string_view::npos ? "" : path.substr(dot + 1));
}

TEST_F(StoredCountsTest, ACountBelowZeroReadsAsZeroAndTheRestOfTheProfileIsKept) {
    const char* const counts[] = {
        "coinCount", "FeatherCount",  "carpetCount",      "headStartCount", "magnetCount",
        "xp",        "goldLampCount", "maxOutAnyPowerup", "lifetimeCoins",  "lifetimeDistance"};
    Json profile = SavedProfile();
    for (const char* count : counts)
        profile.Set(count, -100);
    engine::WriteFile(save, profile.Dump());

    Play("relaunch; until MainMenuScreen; expect profile.highScore == 4321");
    const Json loaded = engine::ToJson(game::UserDetail::Profile());
    for (const char* count : counts)
        EXPECT_EQ(loaded[count].AsReal(), 0) << count;
}

TEST_F(StoredCountsTest, ACountNoPlayCanReachReadsAsTheNearestOneItCanAndTheRestOfTheProfileIsKept) {
    // A double holds the largest int exactly, so the comparisons below need no tolerance.
    constexpr double MOST = std::numeric_limits<int>::max();
    // Fractions are cut towards zero, so 1.5 loads as 1 and -0.5 as 0. 2147483648 is one more than
    // an int holds and loads as 2147483647. Text that spells a number is read as that number,
    // other text as 0. Some counts have narrower ranges: a level of 0 loads as 1, and a power-up's
    // level stops at 5.
    const struct {
        const char* field;
        Json stored;
        double loaded;
    } cases[] = {
        {"coinCount", 1.5, 1},
        {"FeatherCount", std::int64_t{2147483648}, MOST},
        {"carpetCount", 1e308, MOST},
        {"headStartCount", -3, 0},
        {"xp", -0.5, 0},
        {"magnetCount", "many", 0},
        {"goldLampCount", true, 0},
        {"maxOutAnyPowerup", Json::Array(), 0},
        {"remaining_vip_auto_revive", Json::Object(), 0},
        {"totalDistanceTravelled", "250", 250},
        // The largest float, as the file writes it.
        {"lifetimeDistance", 1e308, 3.4028235e38},
        {"lifetimePowerUps", 7.0, 7},
        {"level", 0, 1},
        {"scoremutliplier", 2.5, 2},
        {"dailyRewardTime", std::int64_t{2147483648}, MOST},
        {"casualOutfitPurchasePendingToUpdate", 1.5, 1},
        // The records within the profile, and its lists and maps of counts.
        {"powerUps.duration", 1e308, 3.4028235e38},
        {"powerUps.level", std::int64_t{2147483648}, 5},
        {"userCharacterDetails.user_count", 1.5, 1},
        {"sessionManager.maxSessionTime", 1e308, MOST},
        {"sessionManager.gameplaySessionTime", Json::Array({90.5, 30}), 90},
        {"powerupLevel.3", 2.5, 2},
    };
    Json profile = SavedProfile();
    // All the damage goes into one file, each case on top of the one before, so the cases must
    // also leave each other alone. Two of them change different members of the same first
    // power-up.
    for (const auto& count : cases)
        profile = With(std::move(profile), count.field, count.stored);
    engine::WriteFile(save, profile.Dump());

    Play("relaunch; until MainMenuScreen; expect profile.highScore == 4321; expect profile.totalGameplay == 17");
    EXPECT_TRUE(engine::FileExists(save));
    const Json loaded = engine::ToJson(game::UserDetail::Profile());
    for (const auto& count : cases)
        EXPECT_EQ(At(loaded, count.field), count.loaded) << count.field;
    // The warning names each by its path.
    game::UserData read;
    std::string error;
    EXPECT_TRUE(engine::ReadJson(profile, read, error)) << error;
    // The damage was done at "powerupLevel.3", but an entry of a map is reported under the map's
    // name.
    EXPECT_THAT(read.TakeMended(), ::testing::IsSupersetOf({"powerUps.duration", "sessionManager.maxSessionTime",
                                                            "powerupLevel", "coinCount"}));
    // What a test arranges is played as it is, so it may not be mended, and a refused value changes nothing.
    EXPECT_THROW(Play("set profile.coins -5"), drive::Failure);
    // Still the 1 that the stored 1.5 was mended to.
    EXPECT_EQ(game::UserDetail::Profile().coinCount, 1);
}

TEST_F(StoredCountsTest, ANumberBeyondAnyThatTheFileCanHoldCostsOnlyItsField) {
    // 1e999 is more than a double can hold, so no Json value can carry it into the file. A number
    // that is easy to find is written in its place and then exchanged in the text. If it were not
    // found, replace would throw and the test would fail.
    constexpr std::string_view MARK = "987654321";
    std::string stored = With(SavedProfile("set profile.coins 1234; "), "carpetCount", 987654321).Dump();
    stored.replace(stored.find(MARK), MARK.size(), "1e999");
    engine::WriteFile(save, stored);
    Play("relaunch; until MainMenuScreen; expect profile.coins == 1234; expect profile.highScore == 4321");
    // Too large even for a double, it still reads as the nearest count, not as 0.
    EXPECT_EQ(game::UserDetail::Profile().carpetCount, std::numeric_limits<int>::max());
    EXPECT_EQ(engine::ReadFile(save.string() + ".damaged"), stored);
}

TEST_F(StoredCountsTest, AFieldThatCannotBeReadKeepsItsDefaultAndTheRestOfTheProfileIsKept) {
    // Unlike the counts above, these fields have no nearest value to fall back on: a dayValue of
    // 2.5 loads as 0, not 2. Where `loaded` is nullopt, At finds no number, because the path ends
    // on an empty list, a map or a record.
    const struct {
        const char* field;
        Json stored;
        std::optional<double> loaded;
    } cases[] = {
        {"dayValue", 2.5, 0},
        {"vip_type", 1e308, 0},
        {"loginType", 1.5, 0},
        {"gameplayTutorialPlayed", std::numeric_limits<std::int64_t>::max(), 0},
        {"adSource", "nowhere", 0},
        // Made afresh, below.
        {"powerUps", "x", std::nullopt},
        // A list or a map of counts that is none reads as empty, as a count that is none reads as 0.
        {"sessionManager.gameplaySessionTime", 5, std::nullopt},
        {"powerupLevel", Json::Array({1}), std::nullopt},
        {"bronzeLampCount", Json::Array({1}), 0},
    };
    Json profile = SavedProfile("set profile.coins 1234; ");
    for (const auto& field : cases)
        profile = With(std::move(profile), field.field, field.stored);
    const std::string damaged = profile.Dump();
    engine::WriteFile(save, damaged);

    Play("relaunch; until MainMenuScreen; expect profile.coins == 1234; expect profile.highScore == 4321");
    const Json loaded = engine::ToJson(game::UserDetail::Profile());
    for (const auto& field : cases)
        EXPECT_EQ(At(loaded, field.field), field.loaded) << field.field;
    // The whole list had been replaced by "x", so a full set has to be made anew, each at its
    // first level; the last one stands for them here.
    ASSERT_EQ(game::UserDetail::Profile().powerUps.size(), game::Powerup::COUNT);
    EXPECT_EQ(game::UserDetail::Profile().powerUps.back().level, 1);
    // The file as it was is kept beside it, and the warning names each field.
    EXPECT_EQ(engine::ReadFile(save.string() + ".damaged"), damaged);
    game::UserData read;
    std::string error;
    EXPECT_TRUE(engine::ReadJson(profile, read, error)) << error;
    std::vector<std::string> named;
    for (const auto& field : cases)
        named.emplace_back(field.field);
    // The match is exact, so a sound field reported as mended fails the test just as a damaged one
    // left out does.
    EXPECT_THAT(read.TakeMended(), ::testing::UnorderedElementsAreArray(named));
}

TEST_F(StoredCountsTest, EachDamagedStateOfTheFileIsKeptBesideItOnceAndASoundOneIsNot) {
    const Json profile = SavedProfile();
    const std::filesystem::path copy = save.string() + ".damaged";
    std::vector<std::string> kept;
    // The sound 5 leaves no copy. The first -1 goes to ".damaged" and "x" to ".damaged2"; the
    // second -1 gives the same text as the first and adds nothing, and neither does the sound 6.
    // Two copies are left after five launches.
    for (const Json& coins : {Json(5), Json(-1), Json("x"), Json(-1), Json(6)}) {
        const std::string stored = With(profile, "coinCount", coins).Dump();
        engine::WriteFile(save, stored);
        Play("relaunch; until MainMenuScreen; expect profile.highScore == 4321");
        driver->Quit();
        if (coins.AsInteger() < 0 || coins.IsText()) {
            if (std::ranges::count(kept, stored) == 0)
                kept.push_back(stored);
            // The mended profile is saved back over the file, but never over a copy.
            EXPECT_NE(engine::ReadFile(save), stored);
        }
        // The oldest copy keeps the plain name whatever comes later, so it is always compared with
        // the first damaged text. Before there is one, reading the copy has to give nothing.
        EXPECT_EQ(engine::ReadFile(copy), kept.empty() ? std::nullopt : std::optional(kept.front())) << coins.Dump();
    }
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(engine::ReadFile(copy.string() + "2"), kept.back());
    EXPECT_FALSE(engine::FileExists(copy.string() + "3"));
}

TEST_F(StoredCountsTest, AProfileWhoseDamagedStateCannotBeKeptIsNotSavedOverUntilItIs) {
    const std::string damaged = With(SavedProfile("set profile.coins 1234; "), "highScore", -5).Dump();
    engine::WriteFile(save, damaged);
    // The copy is written under a name of its own before it takes its place.
    const std::filesystem::path obstacle = save.string() + ".damaged.tmp";
    // A folder in the way can't be opened as a file for writing, so the copy can't be made.
    std::filesystem::create_directory(obstacle);
    Play("relaunch; until MainMenuScreen; expect profile.coins == 1234; expect profile.highScore == 0");
    // The save is refused because the file is still the only place where the damaged state exists;
    // the mended profile, with a high score of 0, would wipe it out.
    EXPECT_FALSE(game::UserDetail::GetInstance()->Save());
    EXPECT_EQ(engine::ReadFile(save), damaged);

    // The save is tried again in a while.
    std::filesystem::remove(obstacle);
    Play("wait 6");
    EXPECT_EQ(engine::ReadFile(save.string() + ".damaged"), damaged);
    // Once the copy is in place, the mended profile may go over the file.
    EXPECT_NE(engine::ReadFile(save), damaged);
    EXPECT_TRUE(game::UserDetail::GetInstance()->Save());
}

TEST_F(StoredCountsTest, OneDamagedCityCostsThatCityAloneAndTheShippedOnesComeBack) {
    using City = game::GameplayRoadTheme;
    Json profile = SavedProfile("set profile.coins 1234; ");
    // Riyadh was bought, Tabuk's entry is damaged, Al Kharj's lost and one names no city; Jeddah is open from the
    // start.
    const Json stored = Json::Object({{"2", false}, {"3", "x"}, {"Mars", true}, {"5", true}, {"7", true}});
    // Both maps get the same damage, so one expected result serves for the two.
    for (const char* cities : {"environmentDetails", "environmentUnlockedViewDetails"})
        profile.Set(cities, stored);
    engine::WriteFile(save, profile.Dump());

    Play("relaunch; until MainMenuScreen; expect profile.coins == 1234; expect profile.highScore == 4321");
    // Riyadh keeps its true, which shows that the map was not simply reset. Tabuk and Al Kharj
    // come back closed, and the entry that names no city is dropped without a trace here.
    const game::UserData::CityFlags expected{{City::Jeddah, true},
                                             {City::Dammam, false},
                                             {City::Al_Kharj, false},
                                             {City::Tabuk, false},
                                             {City::Riyadh, true}};
    EXPECT_EQ(game::UserDetail::Profile().environmentDetails, expected);
    EXPECT_EQ(game::UserDetail::Profile().environmentUnlockedViewDetails, expected);
    EXPECT_EQ(engine::ReadFile(save.string() + ".damaged"), profile.Dump());
    game::UserData read;
    std::string error;
    EXPECT_TRUE(engine::ReadJson(profile, read, error)) << error;
    // Each map is named once, however many of its entries were wrong.
    EXPECT_THAT(read.TakeMended(),
                ::testing::UnorderedElementsAre("environmentDetails", "environmentUnlockedViewDetails"));
}

TEST_F(StoredCountsTest, OneDamagedPowerUpIsMadeAfreshAndTheOthersKeepTheirLevels) {
    Json profile = SavedProfile();
    Json levelled = Json::Array();
    // The loop variable is a copy, so the profile keeps its own levels. Level 3 differs from the 1
    // of a power-up made afresh, which lets the cases below tell a kept one from a new one.
    for (Json powerUp : profile["powerUps"].Items())
        levelled.Add(powerUp.Set("level", 3));
    const auto& each = levelled.Items();
    // Builds the list again with the given positions exchanged. The map is taken by value because
    // its operator[] is not const.
    const auto with = [&](std::map<std::size_t, Json> instead) {
        Json changed = Json::Array();
        for (std::size_t i = 0; i < each.size(); ++i)
            changed.Add(instead.contains(i) ? instead[i] : each[i]);
        return changed;
    };
    // Of two entries for one power-up, the one in its proper place is kept: position 3 holds a
    // copy of 2, so 2 stays at level 3 and 3 is made afresh at level 1. Two that have changed
    // places are put back and lose nothing.
    const struct {
        const char* damage;
        Json stored;
        std::array<int, game::Powerup::COUNT> levels;
    } cases[] = {
        {"the last is a number", with({{6, 7}}), {3, 3, 3, 3, 3, 3, 1}},
        {"the first names no power-up", with({{0, With(each[0], "powerupType", "none")}}), {1, 3, 3, 3, 3, 3, 3}},
        {"one is there twice", with({{3, each[2]}}), {3, 3, 3, 1, 3, 3, 3}},
        {"two are in each other's places", with({{1, each[2]}, {2, each[1]}}), {3, 3, 3, 3, 3, 3, 3}},
    };
    for (const auto& [damage, stored, levels] : cases) {
        // Set changes the object it is called on, so each case starts from a copy of the sound
        // profile.
        engine::WriteFile(save, Json(profile).Set("powerUps", stored).Dump());
        Play("relaunch; until MainMenuScreen; expect profile.highScore == 4321");
        const std::vector<game::Powerup>& loaded = game::UserDetail::Profile().powerUps;
        // The loop indexes the list by position, so a shorter one has to stop the test here.
        ASSERT_EQ(loaded.size(), game::Powerup::COUNT) << damage;
        for (int position = 0; position < game::Powerup::COUNT; ++position) {
            // The order matters as much as the levels, as each position belongs to one type.
            EXPECT_EQ(loaded[position].powerupType, game::UserDetail::GetPoweruptype(position)) << damage;
            EXPECT_EQ(loaded[position].level, levels.at(position)) << damage << position;
        }
        driver->Quit();
    }
}

TEST_F(StoredCountsTest, ADamagedLanguageFlagPlaysInEnglish) {
    Json profile = SavedProfile();
    engine::WriteFile(save, profile.Set("isSelectedEnglishLanguage", "x").Dump());
    // The language follows the mended flag, so both are checked: the flag back at true and the
    // texts no longer Arabic.
    Play("relaunch; until MainMenuScreen; expect profile.highScore == 4321");
    EXPECT_TRUE(game::UserDetail::Profile().isSelectedEnglishLanguage);
    EXPECT_FALSE(game::Localizer::IsArabic());
}

TEST_F(StoredCountsTest, PowerUpsAndCharactersThatAreNotAllThereAreMadeAfreshAndTheRestOfTheProfileIsKept) {
    Json profile = SavedProfile("set profile.coins 1234; ");
    // Puts `instead` at position `at`, or leaves that item out when `instead` is null. The list
    // that it is given is not changed.
    const auto without = [](const Json& list, std::size_t at, const Json& instead) {
        Json changed = Json::Array();
        for (std::size_t i = 0; i < list.Items().size(); ++i)
            if (i != at || !instead.IsNull())
                changed.Add(i == at ? instead : list.Items()[i]);
        return changed;
    };
    // A character with some progress, which must outlive the damage to another.
    const std::size_t last = profile["userCharacterDetails"].Items().size() - 1;
    Json progress = profile["userCharacterDetails"].Items().back();
    progress.Set("user_count", 7);
    profile.Set("userCharacterDetails", without(profile["userCharacterDetails"], last, progress));
    // Taken after the progress was put in, so the last character in `characters` is the one with a
    // user_count of 7.
    const Json powerUps = profile["powerUps"];
    const Json characters = profile["userCharacterDetails"];
    ASSERT_EQ(powerUps.Items().size(), game::Powerup::COUNT);
    Json more = powerUps;
    more.Add(powerUps.Items().front());
    const struct {
        const char* field;
        Json stored;
    } cases[] = {
        {"powerUps", Json::Array()},
        {"powerUps", without(powerUps, 0, nullptr)},
        {"powerUps", more},
        // Null stands for a profile without them.
        {"powerUps", nullptr},
        {"userCharacterDetails", Json::Array()},
        {"userCharacterDetails", without(characters, 0, 5)},
        {"userCharacterDetails", Json::Array({nullptr})},
    };
    for (const auto& [field, stored] : cases) {
        Json damaged = profile;
        if (stored.IsNull())
            damaged.Remove(field);
        else
            damaged.Set(field, stored);
        // Without this, the second case would find the name taken by the first case's copy, and
        // the comparison below would read the wrong one.
        engine::RemoveFile(save.string() + ".damaged");
        engine::WriteFile(save, damaged.Dump());
        Play("relaunch; until MainMenuScreen; expect profile.coins == 1234; expect profile.highScore == 4321");
        const game::UserData& loaded = game::UserDetail::Profile();
        EXPECT_EQ(loaded.powerUps.size(), game::Powerup::COUNT) << field << stored.Dump();
        EXPECT_EQ(loaded.userCharacterDetails.size(), characters.Items().size()) << field << stored.Dump();
        // The characters are held by pointer, so a null stored in the list could otherwise survive
        // as an entry that crashes its first user.
        EXPECT_THAT(loaded.userCharacterDetails, ::testing::Not(::testing::Contains(nullptr))) << field;
        // A character that was there keeps what the player did with it.
        if (std::ranges::count(damaged["userCharacterDetails"].Items(), characters.Items().back()) > 0)
            EXPECT_EQ(engine::ToJson(loaded)["userCharacterDetails"].Items().back().Dump(),
                      characters.Items().back().Dump())
                << field << stored.Dump();
        EXPECT_EQ(engine::ReadFile(save.string() + ".damaged"), damaged.Dump()) << field << stored.Dump();
        driver->Quit();
    }
}

TEST_F(StoredCountsTest, AnyOneFieldDamagedInAnyWayCostsTheProfileNoMore) {
    const Json profile = SavedProfile("set profile.coins 1234; veteran; ");
    // Each field of the profile, and of the records within it, taking the first item of a list of records.
    std::vector<std::string> fields;
    for (const auto& [name, value] : profile.Members()) {
        fields.push_back(name);
        // One record stands for its whole list, as With changes the first item too. An empty list
        // has no record to look into and adds its own name only.
        const Json& record = value.IsArray() && !value.Items().empty() ? value.Items().front() : value;
        for (const auto& [inner, ignored] : record.Members())
            fields.push_back(name + "." + inner);
    }
    const Json damage[] = {"x", 1.5, 1e308, -1, true, Json::Array(), Json::Array({1}), Json::Object({{"x", 1}})};
    // Read beside the game, which keeps its own profile.
    Play("relaunch; until MainMenuScreen");
    const std::filesystem::path probe = folder.Path() / "probe.dat";
    for (const std::string& field : fields) {
        // The coins are what every other case is judged by, so they can't be damaged themselves.
        if (field == "coinCount")
            continue;
        for (const Json& value : damage) {
            engine::WriteFile(probe, With(profile, field, value).Dump());
            const std::optional<game::UserData> read = game::SaveGameData::RetrieveuserDetail(probe);
            // The next line looks inside the result, which must hold a profile for that.
            ASSERT_TRUE(read) << field << " " << value.Dump();
            EXPECT_EQ(read->coinCount, 1234) << field << " " << value.Dump();
        }
    }
}

/// The members of `profile` that a reading holds to a count: those that read far too large as their largest.
std::vector<std::string> CountsIn(const Json& profile) {
    const Json fresh = engine::ToJson(game::UserData());
    std::vector<std::string> counts;
    // Each member is read alone, with 1e308 as its value. A count takes that as its largest and so
    // differs from a fresh profile, while other fields fall back to their defaults and look
    // unchanged. Counts are found this way without a list to keep up to date.
    for (const auto& [name, value] : profile.Members()) {
        game::UserData read;
        std::string error;
        engine::ReadJson(Json::Object({{name, 1e308}}), read, error);
        // Any other field keeps its default.
        if (engine::ToJson(read)[name] != fresh[name])
            counts.push_back(name);
    }
    return counts;
}

TEST_F(StoredCountsTest, EveryCountAtTheTopOfItsRangePlaysAsTheLargest) {
    Json profile = SavedProfile("veteran; ");
    const std::vector<std::string> counts = CountsIn(profile);
    // Guards against a CountsIn that finds too little, which would leave the play below with
    // hardly anything to test.
    ASSERT_THAT(counts, ::testing::IsSupersetOf({"coinCount", "level", "charmLevel", "coinsPending", "goldLampCount"}));
    for (const std::string& count : counts)
        profile.Set(count, 1e308);
    engine::WriteFile(save, profile.Dump());

    // The home screen, the Sorrik's screens and the shop's tabs each look past the levels that the player has.
    Play("relaunch; home; expect profile.level == 2147483647; tap sorrikFeedBtn; wait 1; back; home; "
         "tap shopButton; wait 1; tap boosterBtn; wait 1; tap characterBtn; wait 1; tap offerBtn; wait 1; back; home");
    // A run adds its coins and power-ups to the totals still to be told, and its items of the day to today's.
    Play("start; until Playing");
    game::GameController& game = *game::GameController::GetInstance();
    // The totals already stand at their largest, so one more coin and one more power-up would
    // overflow an int if they were simply added.
    game.CoinEvent();
    game.PowerupEvent(game::PowerupType::CoinMagnet);
    game::GameController::Runner()->KillPlayer(game::PlayerController::PlayerCollisionResult::HitBarricade);
    Play("until ReviveScreen; wait 0.5; tap liveReviveBtn; until Playing 4; auto 60; until ResultScreen 60; wait 2");
    EXPECT_EQ(game::UserDetail::Profile().level, std::numeric_limits<int>::max());
    // The coins of the run leave the total at its top instead of wrapping round to a negative
    // number.
    EXPECT_EQ(game::UserDetail::Profile().coinCount, std::numeric_limits<int>::max());
}

} // namespace
