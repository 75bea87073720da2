#include "server/ServerTest.h"

#include "support/Shortage.h"

#include <sqlite3.h>

namespace {

/// Has SQLite's allocator ask the shortage too, and turns off lookaside, SQLite's store of small blocks for each
/// connection, which would serve most of them out of its sight. It stays so for the rest of the process: with no
/// shortage it changes nothing but the lookaside. Needs every connection closed.
void SqliteAsksTheShortage() {
    static sqlite3_mem_methods real{};
    static sqlite3_mem_methods asking{};
    if (asking.xMalloc)
        return;
    sqlite3_shutdown();
    ASSERT_EQ(sqlite3_config(SQLITE_CONFIG_GETMALLOC, &real), SQLITE_OK);
    asking = real;
    asking.xMalloc = [](int size) { return test::Shortage::Fails() ? nullptr : real.xMalloc(size); };
    asking.xRealloc = [](void* block, int size) {
        return test::Shortage::Fails() ? nullptr : real.xRealloc(block, size);
    };
    ASSERT_EQ(sqlite3_config(SQLITE_CONFIG_MALLOC, &asking), SQLITE_OK);
    ASSERT_EQ(sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0), SQLITE_OK);
    ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
}

class ShortageTest : public test::ServerTest {
protected:
    ShortageTest() {
        backend.reset();
        SqliteAsksTheShortage();
        Restart();
    }

    /// What the backend said it kept of a first start: the new guest, and the coins that it uploaded.
    struct Acknowledged {
        std::optional<Json> userId;
        std::optional<int> coins;
    };

    std::optional<Reply> AttemptSignIn(const std::string& device) {
        return Attempt("user.login", {{"type", "4"},
                                      {"device_id", device},
                                      {"android_push_token", "push-" + device},
                                      {"user_id", "0"},
                                      {"access_token", ""}});
    }

    /// A sign-in of a new guest and an upload of its coins, as the game makes them on its first start; either may
    /// fail.
    Acknowledged FirstStart(const std::string& device, int coins) {
        Acknowledged acknowledged;
        const auto login = AttemptSignIn(device);
        if (!login || login->code != 1)
            return acknowledged;
        acknowledged.userId = login->data["user_id"];
        const auto upload =
            Attempt("userData.update", {{"user_id", acknowledged.userId->AsText().value_or("")},
                                        {"access_token", login->data["access_token"].AsText().value_or("")},
                                        {"coins", std::to_string(coins)}});
        if (upload && upload->code == 1)
            acknowledged.coins = coins;
        return acknowledged;
    }
};

TEST_F(ShortageTest, AnAllocationThatFailsInASignInOrAnUploadCostsThatRequestAndNothingElse) {
    // So many tries, at most, of where the shortage begins: enough to land in every part of the two requests.
    constexpr std::size_t MAX_TRIES = 400;
    SignIn("keeper");
    ASSERT_EQ(Get("userData.update", {{"coins", "100"}}).code, 1);
    const Fields keeper = identity;

    const std::size_t allocations = [this] {
        const test::Shortage counting;
        FirstStart("counted", 1);
        return counting.Counted();
    }();
    ASSERT_GT(allocations, 100u) << "the shortage does not see the backend's allocations";
    const std::size_t stride = std::max<std::size_t>(1, allocations / MAX_TRIES);
    // A single one, which the next try may get past; and a run of them, in which rolling back fails too.
    const std::pair<const char*, std::size_t> shortages[] = {{"one allocation", 1}, {"a hundred in a row", 100}};
    int coins = 0;
    for (const auto& [name, count] : shortages)
        for (std::size_t first = 1; first <= allocations; first += stride) {
            SCOPED_TRACE(fmt::format("{} failing from number {} of {}", name, first, allocations));
            const std::string device = fmt::format("phone{}", ++coins);
            const Acknowledged acknowledged = [&] {
                const test::Shortage shortage(first, count);
                return FirstStart(device, coins);
            }();
            const std::optional<Reply> again = AttemptSignIn(device);
            ASSERT_TRUE(again && again->code == 1) << "the next sign-in failed too";
            Become(*again);
            if (acknowledged.userId)
                EXPECT_EQ((*again)["user_id"], *acknowledged.userId);
            if (acknowledged.coins)
                EXPECT_EQ(Get("user.getDetail")["total_coins"], *acknowledged.coins);
        }
    identity = keeper;
    EXPECT_EQ(Get("user.getDetail")["total_coins"], 100);
}

} // namespace
