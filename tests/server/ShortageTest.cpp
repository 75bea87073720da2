#include "server/ServerTest.h"

#include "server/Database.h"
#include "support/Shortage.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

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
    asking.xMalloc = [](int size) {
        return test::Shortage::Fails(test::Shortage::SQLITE) ? nullptr : real.xMalloc(size);
    };
    asking.xRealloc = [](void* block, int size) {
        return test::Shortage::Fails(test::Shortage::SQLITE) ? nullptr : real.xRealloc(block, size);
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

    /// What the backend said of a first start: the new guest, and whether it kept the coins that it uploaded (nothing
    /// when no answer said either).
    struct Acknowledged {
        std::optional<Json> userId;
        std::optional<bool> keptCoins;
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
        if (upload)
            acknowledged.keptCoins = upload->code == 1;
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
    // Each try's guest uploads its own number as its coins.
    int tries = 0;
    for (const auto& [name, count] : shortages)
        for (std::size_t first = 1; first <= allocations; first += stride) {
            SCOPED_TRACE(fmt::format("{} failing from number {} of {}", name, first, allocations));
            const std::string device = fmt::format("phone{}", ++tries);
            const Acknowledged acknowledged = [&] {
                const test::Shortage shortage(first, count);
                return FirstStart(device, tries);
            }();
            const std::optional<Reply> again = AttemptSignIn(device);
            ASSERT_TRUE(again && again->code == 1) << "the next sign-in failed too";
            // Whatever failed gave back its place in the front's counts.
            EXPECT_TRUE(test::Eventually([this] {
                const server::Unfinished now = backend->Waiting();
                return now.open == 0 && now.connections == 0 && now.bytes == 0 && now.answering == 0;
            }));
            Become(*again);
            if (acknowledged.userId)
                EXPECT_EQ((*again)["user_id"], *acknowledged.userId);
            // A failure that the backend answers is the truth too: the coins it says it did not keep are not there.
            if (acknowledged.keptCoins)
                EXPECT_EQ(Get("user.getDetail")["total_coins"] == tries, *acknowledged.keptCoins)
                    << (*acknowledged.keptCoins ? "the coins it acknowledged are lost"
                                                : "the coins it said it failed to keep are there");
        }
    identity = keeper;
    EXPECT_EQ(Get("user.getDetail")["total_coins"], 100);
}

TEST_F(ShortageTest, AnInternalErrorOverHttpMeansThatNothingOfTheRequestWasKept) {
    SignIn("keeper");
    const auto upload = [this](int coins) {
        return Exchange(false, "userData.update", {{"coins", std::to_string(coins)}});
    };
    const std::size_t allocations = [&] {
        const test::Shortage counting;
        upload(1);
        return counting.Counted();
    }();
    ASSERT_GT(allocations, 100u) << "the shortage does not see the backend's allocations";
    // Every one in turn: the last few, after the commit, are what matters.
    for (std::size_t first = 1; first <= allocations; ++first) {
        SCOPED_TRACE(fmt::format("allocation {} of {} failing", first, allocations));
        const int coins = static_cast<int>(first) + 1;
        const Answer reply = [&] {
            const test::Shortage shortage(first, 1);
            return upload(coins);
        }();
        const bool kept = Get("user.getDetail")["total_coins"] == coins;
        const auto envelope = Json::Parse(reply.body);
        if (reply.status == 500)
            EXPECT_FALSE(kept) << "an internal error was answered for an upload that was kept";
        else if (const auto code = envelope ? (*envelope)["responseCode"].AsInteger() : std::nullopt)
            EXPECT_EQ(kept, *code == 1) << "the envelope said " << *code;
    }
}

TEST_F(ShortageTest, ARollbackNeedsNoMemoryAndTheConnectionGoesOn) {
    server::Database database(folder.Path() / "notes.sqlite", "CREATE TABLE IF NOT EXISTS notes (text TEXT)");
    // A setting of the connection's own, which a new one would not have.
    database.RunScript("PRAGMA cache_size = 1234");
    std::optional<server::Database::Transaction> transaction(std::in_place, database);
    database.Run("INSERT INTO notes VALUES (?)", "undone");
    {
        const test::Shortage shortage(1, test::Shortage::NEVER, test::Shortage::SQLITE);
        // On a thread of its own, since the shortage spares the thread that starts it.
        std::thread([&transaction] { transaction.reset(); }).join();
    }
    EXPECT_EQ(database.First("PRAGMA cache_size").Int("cache_size"), 1234) << "the connection was closed";
    EXPECT_EQ(database.LastId(), 1) << "it is not the connection that inserted";
    EXPECT_EQ(database.First("SELECT COUNT(*) AS count FROM notes").Int("count"), 0);

    // A temporary table, which the backend never makes, has the rollback allocate: the next transaction undoes it.
    database.RunScript("CREATE TEMP TABLE scratch (x)");
    transaction.emplace(database);
    database.Run("INSERT INTO notes VALUES (?)", "undone later");
    {
        const test::Shortage shortage(1, test::Shortage::NEVER, test::Shortage::SQLITE);
        std::thread([&transaction] { transaction.reset(); }).join();
    }
    server::Database::Transaction again(database);
    EXPECT_EQ(database.First("SELECT COUNT(*) AS count FROM notes").Int("count"), 0);
    EXPECT_EQ(database.Run("INSERT INTO notes VALUES (?)", "kept"), 1);
    again.Commit();
}

/// A sign-in over a socket of its own, as a client that needs nothing of OpenSSL, which the test's own HTTP client
/// would set up: its answer's code, or 0 when none came.
int SignInBySocket(const std::string& endpoint, const std::string& applicationKey, const std::string& device) {
    const int port = std::stoi(endpoint.substr(endpoint.rfind(':') + 1));
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 60, .tv_usec = 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string answer;
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const std::string request =
            fmt::format("GET /api?applicationKey={}&methodName=user.login&type=4&device_id={}&user_id=0&access_token= "
                        "HTTP/1.1\r\nHost: localhost\r\n\r\n",
                        applicationKey, device);
        send(client, request.data(), request.size(), MSG_NOSIGNAL);
        std::array<char, 4096> received{};
        for (ssize_t count; (count = recv(client, received.data(), received.size(), 0)) > 0;)
            answer.append(received.data(), count);
    }
    close(client);
    const auto envelope = engine::Json::Parse(answer.substr(std::min(answer.find("\r\n\r\n"), answer.size())));
    return envelope ? static_cast<int>((*envelope)["responseCode"].AsInteger().value_or(0)) : 0;
}

// OpenSSL sets itself up on first use, once a process, so each try runs in a process of its own, and the sign-ins go
// by a plain socket: the test's own HTTP client would set OpenSSL up first.
TEST_F(ShortageTest, WhenOpenSslCannotAllocateInTheFirstSignInOnlyThatSignInFails) {
    ASSERT_TRUE(test::Shortage::ReachesOpenSsl()) << "OpenSSL allocated before the test could take its allocations";
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    for (const std::size_t first : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 4000})
        EXPECT_EXIT(
            {
                {
                    const test::Shortage shortage(first, test::Shortage::NEVER, test::Shortage::OPENSSL);
                    SignInBySocket(backend->Endpoint(), settings.applicationKey, "phone");
                }
                std::_Exit(SignInBySocket(backend->Endpoint(), settings.applicationKey, "phone") == 1 ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << "OpenSSL's allocations failing from number " << first;
}

} // namespace
