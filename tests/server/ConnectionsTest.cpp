#include "server/ServerTest.h"

#include "server/Connections.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// More than the backend has ever had workers.
constexpr int SLOW_CLIENTS = 40;
/// Just under the pause that the backend once allowed between two reads.
constexpr auto TRICKLE = 900ms;

/// A client on a socket of its own, which sends what it is told to.
class Client {
public:
    explicit Client(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    Client(const Client&) = delete;
    ~Client() { close(socket); }

    void Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// As much as the system takes without waiting; returns how much that was.
    std::size_t SendSome(std::string_view bytes) const {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return sent > 0 ? static_cast<std::size_t>(sent) : 0;
    }

    /// All the server says before it closes the connection, or nothing when it keeps it open that long.
    std::optional<std::string> ReplyWithin(Clock::duration wait) const {
        const auto end = Clock::now() + wait;
        std::string reply;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            pollfd readable{.fd = socket, .events = POLLIN};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1)
                return std::nullopt;
            char part[4096];
            const ssize_t got = recv(socket, part, sizeof part, 0);
            if (got <= 0)
                return reply;
            reply.append(part, static_cast<std::size_t>(got));
        }
    }

    /// All the server says until that time has passed or it closes the connection.
    std::string ReceivedWithin(Clock::duration wait) const {
        const auto end = Clock::now() + wait;
        std::string received;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            pollfd readable{.fd = socket, .events = POLLIN};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1)
                return received;
            char part[4096];
            const ssize_t got = recv(socket, part, sizeof part, 0);
            if (got <= 0)
                return received;
            received.append(part, static_cast<std::size_t>(got));
        }
    }

    /// Whether the server has closed the connection without a word, or still keeps it open without one, in which case
    /// this waits a moment; else what it said.
    std::string State() const {
        const auto reply = ReplyWithin(10ms);
        return !reply ? "open" : reply->empty() ? "dropped" : *reply;
    }

private:
    int socket;
};

/// The start of a request that announces a body, and then sends it a byte at a time, if at all.
const std::string START = "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
                          "\r\nContent-Length: 1000\r\n\r\nmethodName=";

/// Slow clients that send a byte each at every beat, on a thread of their own, until they are stopped or have gone on
/// long enough to show that they held a server up.
class Trickle {
public:
    Trickle(int port, Clock::duration beat) {
        for (int client = 0; client < SLOW_CLIENTS; ++client) {
            clients.push_back(std::make_unique<Client>(port));
            clients.back()->Send(START);
        }
        thread = std::thread([this, beat] {
            std::unique_lock lock(mutex);
            const auto end = Clock::now() + 8s;
            while (!stopped.wait_for(lock, beat, [this] { return stop; }) && Clock::now() < end)
                for (const auto& client : clients)
                    client->Send("x");
        });
        // Long enough for the server to have taken each of them on.
        std::this_thread::sleep_for(100ms);
    }
    ~Trickle() {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        stopped.notify_one();
        thread.join();
    }

    std::vector<std::unique_ptr<Client>> clients;

private:
    std::mutex mutex;
    std::condition_variable stopped;
    bool stop = false;
    std::thread thread;
};

class ConnectionsTest : public test::ServerTest {
protected:
    int Port() const {
        const std::string endpoint = backend->Endpoint();
        return std::stoi(endpoint.substr(endpoint.rfind(':') + 1));
    }

    /// A whole guest's sign-in, with more fields in its head if need be.
    std::string SignInRequest(std::string_view fields = "", std::string_view moreOfTheBody = "") const {
        const std::string body = "applicationKey=" + settings.applicationKey +
                                 "&methodName=user.login&type=4&device_id=tab" + std::string(moreOfTheBody);
        return fmt::format("POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
                           "\r\n{}Content-Length: {}\r\n\r\n{}",
                           fields, body.size(), body);
    }

    /// Until it holds or a second has passed; says whether it held.
    static bool Eventually(const std::function<bool()>& condition) {
        const auto end = Clock::now() + 1s;
        while (!condition() && Clock::now() < end)
            std::this_thread::sleep_for(10ms);
        return condition();
    }
};

TEST_F(ConnectionsTest, SlowClientsDoNotHoldUpASignIn) {
    // A stalled client never sends the rest; a trickling one sends it too slowly to be whole before it is dropped.
    for (const auto beat : {Clock::duration{1h}, Clock::duration{TRICKLE}}) {
        const Trickle trickle(Port(), beat);
        const auto start = Clock::now();
        EXPECT_EQ(SignIn().code, 1);
        EXPECT_LT(Clock::now() - start, 500ms) << "with a byte every " << beat.count() << " ns";
    }
}

TEST_F(ConnectionsTest, ARequestThatIsNotWholeSoonAfterItsConnectionIsDropped) {
    const auto start = Clock::now();
    // However fast it trickles.
    const Trickle slow(Port(), TRICKLE), fast(Port(), 100ms);
    for (const Trickle* trickle : {&slow, &fast})
        for (const auto& client : trickle->clients) {
            // A busy machine may be slow to take so many on, and their time runs from then.
            const auto reply = client->ReplyWithin(start + 6s - Clock::now());
            ASSERT_TRUE(reply);
            EXPECT_TRUE(reply->starts_with("HTTP/1.1 408 ")) << *reply;
        }
    EXPECT_GT(Clock::now() - start, 2s);
}

TEST_F(ConnectionsTest, ARequestThatArrivesInPiecesIsAnsweredOnceWhole) {
    const std::string body =
        "applicationKey=" + settings.applicationKey + "&methodName=user.login&type=4&device_id=tab";
    const std::string request = "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                "application/x-www-form-urlencoded\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    const Client client(Port());
    // The head and the body each in more than one piece.
    const std::size_t piece = request.size() / 4 + 1;
    for (std::size_t at = 0; at < request.size(); at += piece) {
        client.Send(std::string_view(request).substr(at, piece));
        std::this_thread::sleep_for(250ms);
    }
    const auto reply = client.ReplyWithin(1s);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 ")) << *reply;
    EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << *reply;
}

TEST_F(ConnectionsTest, ARequestOfNoKnownLengthOrTooLongIsRefusedAtOnce) {
    const struct {
        std::string header;
        const char* status;
    } cases[] = {
        {"Transfer-Encoding: chunked", "411"},
        {"Content-Length: 1048577", "413"},
        {"Content-Length: 12, 13", "400"},
        {"Cookie: " + std::string(70'000, 'a'), "431"},
    };
    for (const auto& [header, status] : cases) {
        const Client client(Port());
        client.Send(fmt::format("POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\nmethodName=", header));
        const auto reply = client.ReplyWithin(500ms);
        ASSERT_TRUE(reply) << header;
        EXPECT_TRUE(reply->starts_with(fmt::format("HTTP/1.1 {} ", status))) << header << ": " << *reply;
    }
}

TEST_F(ConnectionsTest, AClientThatExpectsToBeToldToContinueIsToldOnce) {
    // HTTP/1.0 has no such answer: its clients send the body unasked.
    const std::pair<std::string_view, std::string_view> versions[] = {
        {"HTTP/1.1", "HTTP/1.1 100 Continue\r\n\r\n"},
        {"HTTP/1.0", ""},
    };
    for (const auto& [version, told] : versions) {
        std::string request = SignInRequest("Expect: 100-continue\r\n");
        request.replace(request.find("HTTP/1.1"), version.size(), version);
        const auto endOfHead = request.find("\r\n\r\n") + 4;
        const Client client(Port());
        client.Send(std::string_view(request).substr(0, endOfHead));
        EXPECT_EQ(client.ReceivedWithin(500ms), told) << version;
        client.Send(std::string_view(request).substr(endOfHead));
        const auto reply = client.ReplyWithin(1s);
        ASSERT_TRUE(reply) << version;
        EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 ")) << version << ": " << *reply;
        EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << *reply;
    }
}

TEST_F(ConnectionsTest, TheOldestWaitingRequestsGiveWayWhenTheyHoldTooMuchTogether) {
    // A whole request, which the API holds meanwhile, is never one of them.
    std::promise<void> release;
    const std::shared_future released = release.get_future().share();
    std::atomic<bool> answering = false;
    settings.isDown = [released, &answering] {
        answering = true;
        released.wait();
        return false;
    };
    Restart();
    const Client whole(Port());
    whole.Send(SignInRequest());
    ASSERT_TRUE(Eventually([&] { return answering.load(); }));

    // Each sends a head that announces a megabyte, and all of it but a byte.
    constexpr std::size_t CLIENTS = 100, LENGTH = 1'000'000;
    const std::string request =
        fmt::format("POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    LENGTH, std::string(LENGTH - 1, 'x'));
    std::vector<std::unique_ptr<Client>> clients;
    std::size_t mostHeld = 0;
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        clients.back()->Send(request);
        mostHeld = std::max(mostHeld, backend->Waiting().bytes);
    }
    // Until the server has read all that it keeps.
    std::size_t held = 0;
    for (auto end = Clock::now() + 2s; Clock::now() < end && held != backend->Waiting().bytes;
         std::this_thread::sleep_for(100ms)) {
        held = backend->Waiting().bytes;
        mostHeld = std::max(mostHeld, held);
    }
    EXPECT_LE(mostHeld, server::Connections::MAX_WAITING_BYTES);
    EXPECT_GT(held, server::Connections::MAX_WAITING_BYTES - 2 * request.size());
    const auto waiting = backend->Waiting().connections;
    EXPECT_EQ(waiting, held / request.size());
    // The oldest gave way, and the newest still wait.
    for (std::size_t client = 0; client < CLIENTS; ++client)
        EXPECT_EQ(clients[client]->State(), client < CLIENTS - waiting ? "dropped" : "open") << "client " << client;

    release.set_value();
    const auto reply = whole.ReplyWithin(1s);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 ")) << *reply;
    const auto start = Clock::now();
    EXPECT_EQ(SignIn().code, 1);
    EXPECT_LT(Clock::now() - start, 500ms);
}

TEST_F(ConnectionsTest, WholeRequestsThatOutpaceTheWorkerWaitToBeReadAndAreAllAnswered) {
    std::promise<void> release;
    const std::shared_future released = release.get_future().share();
    std::atomic<bool> answering = false;
    settings.isDown = [released, &answering] {
        answering = true;
        released.wait();
        return false;
    };
    Restart();
    const Client first(Port());
    first.Send(SignInRequest());
    ASSERT_TRUE(Eventually([&] { return answering.load(); }));

    // Whole sign-ins of about a megabyte each, half again as many as the worker may have waiting.
    constexpr std::size_t CLIENTS = 48;
    const std::string request = SignInRequest("", "&padding=" + std::string(1'000'000, 'x'));
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<std::size_t> sent;
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        sent.push_back(clients.back()->SendSome(request));
    }
    ASSERT_TRUE(Eventually([&] { return backend->Waiting().answering >= server::Connections::MAX_ANSWERING_BYTES; }));
    for (int look = 0; look < 5; ++look, std::this_thread::sleep_for(50ms))
        EXPECT_LT(backend->Waiting().answering, server::Connections::MAX_ANSWERING_BYTES + request.size());
    EXPECT_GT(backend->Waiting().connections, 0U) << "every request was read while the worker was held";

    release.set_value();
    for (std::size_t client = 0; client < CLIENTS; ++client)
        clients[client]->Send(std::string_view(request).substr(sent[client]));
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        const auto reply = clients[client]->ReplyWithin(3s);
        ASSERT_TRUE(reply) << "client " << client;
        EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << "client " << client;
    }
    EXPECT_EQ(backend->Waiting().answering, 0U);
}

TEST_F(ConnectionsTest, TheOldestWaitingRequestsGiveWayWhenTheyAreTooMany) {
    constexpr std::size_t CLIENTS = server::Connections::MAX_WAITING + 50;
    // The clients and the server's side of their connections, with room to spare.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 2 * CLIENTS + 200));
    if (setrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur < 2 * CLIENTS + 200)
        GTEST_SKIP() << "this process may not open " << 2 * CLIENTS + 200 << " files";
    // The front sizes its cap by the files that it may open as it starts.
    Restart();

    std::vector<std::unique_ptr<Client>> clients;
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        clients.back()->Send("POST /api HTTP/1.1\r\n");
    }
    ASSERT_TRUE(Eventually([&] { return clients.back()->State() == "open" && clients.front()->State() == "dropped"; }));
    EXPECT_EQ(backend->Waiting().connections, server::Connections::MAX_WAITING);
    for (std::size_t client = 0; client < CLIENTS; client += 7)
        EXPECT_EQ(clients[client]->State(), client < CLIENTS - server::Connections::MAX_WAITING ? "dropped" : "open")
            << "client " << client;
    const auto start = Clock::now();
    EXPECT_EQ(SignIn().code, 1);
    EXPECT_LT(Clock::now() - start, 500ms);
}

TEST_F(ConnectionsTest, StoppingClosesTheConnectionsOfSlowClientsAtOnce) {
    const Trickle trickle(Port(), TRICKLE);
    const auto start = Clock::now();
    backend.reset();
    EXPECT_LT(Clock::now() - start, 500ms);
    for (const auto& client : trickle.clients)
        EXPECT_TRUE(client->ReplyWithin(100ms));
}

} // namespace

namespace {

std::string RequestFor(std::string_view target) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target);
}

TEST(FrontTest, AnAnswerTooLongForTheSocketIsWrittenWholeAndDroppedWhenItIsNotReadInTime) {
    // Far more than the sockets of both ends hold.
    const std::string json(32 << 20, 'j');
    const server::Connections front("127.0.0.1", 0, [&json](const server::Connections::Request& request) {
        return server::Connections::Reply{.json = request.target == "/long" ? json : "{}"};
    });
    const Client stalled(front.Port()), reader(front.Port());
    stalled.Send(RequestFor("/long"));
    const auto start = Clock::now();
    reader.Send(RequestFor("/long"));
    const auto reply = reader.ReplyWithin(2s);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 OK\r\n")) << reply->substr(0, 200);
    EXPECT_NE(reply->find("Content-Type: application/json\r\nContent-Length: 33554432\r\n"), std::string::npos);
    EXPECT_TRUE(reply->ends_with("\r\n\r\n" + json));

    // Reading only after its three seconds, the stalled client gets what the sockets held, and then the end.
    std::this_thread::sleep_until(start + 3500ms);
    const auto rest = stalled.ReplyWithin(1s);
    ASSERT_TRUE(rest);
    EXPECT_LT(rest->size(), json.size());
}

TEST(FrontTest, TwoCannotShareAPort) {
    const auto answer = [](const server::Connections::Request&) { return server::Connections::Reply{}; };
    const server::Connections first("127.0.0.1", 0, answer);
    EXPECT_THROW(server::Connections("127.0.0.1", first.Port(), answer), std::runtime_error);
    const Client client(first.Port());
    client.Send(RequestFor("/"));
    const auto reply = client.ReplyWithin(1s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

TEST(WaitingCapTest, LeavesHalfTheFilesThatTheProcessMayOpenToTheRest) {
    const std::pair<std::size_t, std::size_t> caps[] = {
        {1024, 512},
        {20'000, server::Connections::MAX_WAITING},
        {std::numeric_limits<std::size_t>::max(), server::Connections::MAX_WAITING},
    };
    for (const auto& [files, cap] : caps)
        EXPECT_EQ(server::Connections::WaitingCapFor(files), cap) << files << " files";
}

} // namespace
