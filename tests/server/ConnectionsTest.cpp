#include "server/ServerTest.h"

#include "server/Connections.h"
#include "support/Shortage.h"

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

/// Long enough for whatever must come to come, on however busy a machine: only a fault waits it out.
constexpr auto LONG = 60s;
/// More than the backend has ever had workers.
constexpr std::size_t SLOW_CLIENTS = 40;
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

    /// Holds no more than that of what it sends, where the system would let it hold megabytes.
    void HoldToSend(int bytes) const { setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes); }

    /// Waits until all of it is sent, unless the connection fails first; returns how much was sent.
    std::size_t SendAll(std::string_view bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t more = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (more <= 0)
                break;
            sent += static_cast<std::size_t>(more);
        }
        return sent;
    }

    /// That many bytes of what the server says, or fewer if it closes the connection first or takes long.
    std::string Receive(std::size_t count) const {
        const auto end = Clock::now() + LONG;
        std::string received;
        while (received.size() < count) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            pollfd readable{.fd = socket, .events = POLLIN};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1)
                break;
            std::string part(count - received.size(), '\0');
            const ssize_t got = recv(socket, part.data(), part.size(), 0);
            if (got <= 0)
                break;
            received.append(part, 0, static_cast<std::size_t>(got));
        }
        return received;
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

    /// Whether the server has closed the connection without a word, or still keeps it open without one, in which case
    /// this waits a moment; else what it said.
    std::string State() const {
        const auto reply = ReplyWithin(10ms);
        return !reply ? "open" : reply->empty() ? "dropped" : *reply;
    }

    /// Whether the server has said something or closed the connection; never waits.
    bool Told() const {
        pollfd readable{.fd = socket, .events = POLLIN};
        return poll(&readable, 1, 0) == 1;
    }

private:
    int socket;
};

/// The start of a request that announces a body, and then sends it a byte at a time, if at all.
const std::string START = "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
                          "\r\nContent-Length: 1000\r\n\r\nmethodName=";

/// A request that is refused as soon as its head has come.
constexpr std::string_view REFUSED = "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";

/// Slow clients that send a byte each at every beat, on a thread of their own, until they are stopped.
class Trickle {
public:
    Trickle(int port, Clock::duration beat) {
        for (std::size_t client = 0; client < SLOW_CLIENTS; ++client) {
            clients.push_back(std::make_unique<Client>(port));
            clients.back()->Send(START);
        }
        thread = std::thread([this, beat] {
            std::unique_lock lock(mutex);
            while (!stopped.wait_for(lock, beat, [this] { return stop; }))
                for (const auto& client : clients)
                    client->Send("x");
        });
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

using test::Eventually;

/// Starts a front with `start` while this process may open only these files, so that the front sizes its cap by
/// them; afterwards the clients may open more. False when this process may not open that many for them.
bool WithFiles(rlim_t files, rlim_t clients, const std::function<void()>& start) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    if (limit.rlim_cur < 2 * clients + 100)
        return false;
    limit.rlim_cur = files;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    start();
    return setrlimit(RLIMIT_NOFILE, &before) == 0;
}

/// The front's cap on open connections, with the files that it is given for it.
constexpr rlim_t FILES = 256;
constexpr std::size_t CAP = FILES / 2;

class ConnectionsTest : public test::ServerTest {
protected:
    /// For the tests that are not about the deadline: a client of theirs on a busy machine is not a slow one.
    void RestartPatient() {
        settings.patience.request = LONG;
        Restart();
    }

    /// Holds the worker on the next request that it answers until `Release`, with a server that has waited for it.
    void HoldTheWorker() {
        settings.isDown = [held = held.get_future().share(), this] {
            answering = true;
            held.wait();
            return false;
        };
        Restart();
    }
    /// Holds the worker, until `Release`, on the whole sign-in of the client that it returns.
    std::unique_ptr<Client> HoldTheWorkerOnASignIn() {
        HoldTheWorker();
        auto client = std::make_unique<Client>(Port());
        client->Send(SignInRequest());
        EXPECT_TRUE(Eventually([&] { return answering.load(); })) << "the worker never came to the first sign-in";
        return client;
    }
    void Release() {
        if (!released.exchange(true))
            held.set_value();
    }

    /// Else the server would wait for its worker for ever.
    ~ConnectionsTest() override { Release(); }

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

    std::promise<void> held;
    std::atomic<bool> released = false;
    /// Once the worker has come to the request that it is held on.
    std::atomic<bool> answering = false;
};

TEST_F(ConnectionsTest, SlowClientsDoNotHoldUpASignIn) {
    RestartPatient();
    // A stalled client never sends the rest; a trickling one sends it too slowly to be whole for a long while.
    for (const auto beat : {Clock::duration{1h}, Clock::duration{TRICKLE}}) {
        ASSERT_TRUE(Eventually([&] { return backend->Waiting().connections == 0; })) << "those of the last round";
        const Trickle trickle(Port(), beat);
        ASSERT_TRUE(Eventually([&] { return backend->Waiting().connections == SLOW_CLIENTS; }));
        EXPECT_EQ(SignIn().code, 1);
        // So the sign-in did not wait for any of them to go.
        for (const auto& client : trickle.clients)
            EXPECT_EQ(client->State(), "open") << "with a byte every " << beat.count() << " ns";
    }
}

TEST_F(ConnectionsTest, ARequestThatIsNotWholeSoonAfterItsConnectionIsDropped) {
    const auto start = Clock::now();
    // However fast it trickles: the clients go on until they are told.
    const Trickle slow(Port(), TRICKLE), fast(Port(), 100ms);
    for (const Trickle* trickle : {&slow, &fast})
        for (const auto& client : trickle->clients) {
            const auto reply = client->ReplyWithin(LONG);
            ASSERT_TRUE(reply);
            EXPECT_TRUE(reply->starts_with("HTTP/1.1 408 ")) << *reply;
        }
    EXPECT_GE(Clock::now() - start, settings.patience.request);
}

TEST_F(ConnectionsTest, ARequestThatArrivesInPiecesIsAnsweredOnceWhole) {
    RestartPatient();
    const std::string request = SignInRequest();
    const Client client(Port());
    // The head and the body each in more than one piece, each read before the next is sent.
    const std::size_t piece = request.size() / 4 + 1;
    std::size_t at = 0;
    for (; at + piece < request.size(); at += piece) {
        client.Send(std::string_view(request).substr(at, piece));
        ASSERT_TRUE(Eventually([&] { return backend->Waiting().bytes == at + piece; })) << "at " << at;
    }
    client.Send(std::string_view(request).substr(at));
    const auto reply = client.ReplyWithin(LONG);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 ")) << *reply;
    EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << *reply;
}

TEST_F(ConnectionsTest, ARequestOfNoKnownLengthOrTooLongIsRefusedAtOnce) {
    RestartPatient();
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
        const auto reply = client.ReplyWithin(LONG);
        ASSERT_TRUE(reply) << header;
        EXPECT_TRUE(reply->starts_with(fmt::format("HTTP/1.1 {} ", status))) << header << ": " << *reply;
    }
}

TEST_F(ConnectionsTest, AClientThatSendsABodyTooLongUnaskedIsToldSo) {
    // Its bytes still coming in as the server refuses it: closing on them would reset the connection, and the client
    // would lose the answer with it.
    settings.patience.refusal = LONG;
    RestartPatient();
    const std::string body(2 << 20, 'x');
    const std::string request = fmt::format("POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                            "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                                            body.size(), body);
    const Client client(Port());
    // So that most of the body is still to come when the server has read the head.
    client.HoldToSend(64 << 10);
    EXPECT_EQ(client.SendAll(request), request.size());
    const auto reply = client.ReplyWithin(LONG);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 413 ")) << *reply;
}

TEST_F(ConnectionsTest, AClientThatExpectsToBeToldToContinueIsToldOnce) {
    RestartPatient();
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
        EXPECT_EQ(client.Receive(told.size()), told) << version;
        client.Send(std::string_view(request).substr(endOfHead));
        // Whatever else it says comes before the answer.
        const auto reply = client.ReplyWithin(LONG);
        ASSERT_TRUE(reply) << version;
        EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 ")) << version << ": " << *reply;
        EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << *reply;
    }
}

TEST_F(ConnectionsTest, TheOldestWaitingRequestsGiveWayWhenTheyHoldTooMuchTogether) {
    // A whole request, which the API holds meanwhile, is never one of them.
    settings.patience.request = LONG;
    const auto whole = HoldTheWorkerOnASignIn();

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
    // Until the server has read all that it keeps: the newest whole, as many as fit, and the one before them gone.
    std::size_t waiting = 0;
    ASSERT_TRUE(Eventually([&] {
        const auto now = backend->Waiting();
        mostHeld = std::max(mostHeld, now.bytes);
        waiting = now.connections;
        return waiting > 0 && now.bytes == waiting * request.size() &&
               now.bytes + request.size() > server::Connections::MAX_WAITING_BYTES &&
               clients[CLIENTS - waiting - 1]->State() == "dropped";
    }));
    EXPECT_LE(mostHeld, server::Connections::MAX_WAITING_BYTES);
    // The oldest gave way, and the newest still wait.
    for (std::size_t client = 0; client < CLIENTS; ++client)
        EXPECT_EQ(clients[client]->State(), client < CLIENTS - waiting ? "dropped" : "open") << "client " << client;

    Release();
    const auto reply = whole->ReplyWithin(LONG);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 ")) << *reply;
    EXPECT_EQ(SignIn().code, 1);
}

TEST_F(ConnectionsTest, WholeRequestsThatOutpaceTheWorkerWaitToBeReadAndAreAllAnswered) {
    settings.patience.request = LONG;
    const auto first = HoldTheWorkerOnASignIn();

    // Whole sign-ins of about a megabyte each, half again as many as the worker may have waiting.
    constexpr std::size_t CLIENTS = 48;
    const std::string request = SignInRequest("", "&padding=" + std::string(1'000'000, 'x'));
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<std::size_t> sent;
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        sent.push_back(clients.back()->SendSome(request));
    }
    // Once the front holds off reading, it hands the worker nothing more until the worker has caught up: at most the
    // one request that took it past the mark.
    ASSERT_TRUE(Eventually([&] { return backend->Waiting().readingHeld; }));
    EXPECT_GE(backend->Waiting().answering, server::Connections::MAX_ANSWERING_BYTES);
    EXPECT_LT(backend->Waiting().answering, server::Connections::MAX_ANSWERING_BYTES + request.size());
    EXPECT_GT(backend->Waiting().connections, 0U) << "every request was read while the worker was held";

    Release();
    for (std::size_t client = 0; client < CLIENTS; ++client)
        clients[client]->Send(std::string_view(request).substr(sent[client]));
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        const auto reply = clients[client]->ReplyWithin(LONG);
        ASSERT_TRUE(reply) << "client " << client;
        EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << "client " << client;
    }
    // The front gives a connection's part back as it takes it back from the worker, which may be after its client has
    // read the answer.
    EXPECT_TRUE(Eventually([&] { return backend->Waiting().answering == 0; }));
}

TEST_F(ConnectionsTest, ARequestThatWaitsWhileTheFrontHoldsOffReadingIsNotLate) {
    settings.patience.request = 1s;
    const auto first = HoldTheWorkerOnASignIn();

    // Whole sign-ins of about a megabyte until the worker holds all that it may. One that did not come whole in time,
    // on a busy machine, is not the point here and makes room for another; a machine on which most of them do not
    // cannot run this test.
    const std::string big = SignInRequest("", "&padding=" + std::string(1'000'000, 'x'));
    const std::size_t enough = server::Connections::MAX_ANSWERING_BYTES / big.size() + 1;
    std::vector<std::unique_ptr<Client>> bigClients;
    while (backend->Waiting().answering < server::Connections::MAX_ANSWERING_BYTES) {
        ASSERT_LT(bigClients.size(), 2 * enough)
            << "most requests of a megabyte did not come whole within " << settings.patience.request.count() << " ms";
        const std::size_t before = backend->Waiting().answering;
        bigClients.push_back(std::make_unique<Client>(Port()));
        bigClients.back()->Send(big);
        ASSERT_TRUE(Eventually([&] { return backend->Waiting().answering > before || bigClients.back()->Told(); }));
    }

    // Each sent whole, and not read, for twice the time that it has.
    constexpr std::size_t CLIENTS = 5;
    std::vector<std::unique_ptr<Client>> clients;
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        clients.back()->Send(SignInRequest());
    }
    ASSERT_TRUE(Eventually([&] { return backend->Waiting().connections == CLIENTS; }));
    std::this_thread::sleep_for(2 * settings.patience.request);

    Release();
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        const auto reply = clients[client]->ReplyWithin(LONG);
        ASSERT_TRUE(reply) << "client " << client;
        EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 ")) << "client " << client << ": " << *reply;
        EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << "client " << client;
    }
}

TEST_F(ConnectionsTest, TheOldestWaitingRequestsGiveWayWhenTheyAreTooMany) {
    constexpr std::size_t CLIENTS = server::Connections::MAX_WAITING + 50;
    // The clients and the server's side of their connections, with room to spare.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 2 * CLIENTS + 200));
    if (setrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur < 2 * CLIENTS + 200)
        GTEST_SKIP() << "this process may not open " << 2 * CLIENTS + 200 << " files";
    // The front sizes its caps by the files that it may open as it starts.
    RestartPatient();

    std::vector<std::unique_ptr<Client>> clients;
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        clients.back()->Send("POST /api HTTP/1.1\r\n");
    }
    // Until the last that must give way has: each gives way to the one that comes a cap's length after it.
    ASSERT_TRUE(
        Eventually([&] { return clients[CLIENTS - server::Connections::MAX_WAITING - 1]->State() == "dropped"; }));
    EXPECT_EQ(backend->Waiting().connections, server::Connections::MAX_WAITING);
    for (std::size_t client = 0; client < CLIENTS; client += 7)
        EXPECT_EQ(clients[client]->State(), client < CLIENTS - server::Connections::MAX_WAITING ? "dropped" : "open")
            << "client " << client;
    EXPECT_EQ(SignIn().code, 1);
}

TEST_F(ConnectionsTest, EveryOpenConnectionCountsAgainstHalfTheFiles) {
    constexpr std::size_t CLIENTS = 200;
    settings.patience.request = LONG;
    if (!WithFiles(FILES, CLIENTS, [this] { HoldTheWorker(); }))
        GTEST_SKIP() << "this process may not open " << FILES << " files and then " << 2 * CLIENTS + 100;

    // Whole requests, which the worker holds; the ones past the cap wait to be taken. Each of the first is handed over
    // before the next comes, or the front could rightly drop one still unread at the cap.
    std::vector<std::unique_ptr<Client>> clients;
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        clients.back()->Send(SignInRequest());
        if (client < CAP)
            ASSERT_TRUE(Eventually([&] {
                const auto now = backend->Waiting();
                return now.open == client + 1 && now.connections == 0;
            })) << "client "
                << client;
    }
    // Once the front holds off taking them, it takes none until one of those that it holds has closed.
    ASSERT_TRUE(Eventually([&] { return backend->Waiting().takingHeld; }));
    EXPECT_EQ(backend->Waiting().open, CAP);
    EXPECT_EQ(backend->Waiting().connections, 0U);

    // Those that waited are taken as the others are answered.
    Release();
    for (std::size_t client = 0; client < CLIENTS; ++client) {
        const auto reply = clients[client]->ReplyWithin(LONG);
        ASSERT_TRUE(reply) << "client " << client;
        EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << "client " << client << ": " << *reply;
    }
    EXPECT_TRUE(Eventually([&] { return backend->Waiting().open == 0; }));
}

TEST_F(ConnectionsTest, ClientsThatPauseBeforeTheirRequestsAreNotTakenPastTheCap) {
    constexpr std::size_t MORE = 30;
    settings.patience.request = LONG;
    if (!WithFiles(FILES, CAP + MORE, [this] { HoldTheWorker(); }))
        GTEST_SKIP() << "this process may not open " << FILES << " files and then " << 2 * (CAP + MORE) + 100;

    // Each is taken while it has sent nothing yet, and so could give way; then its request comes whole and can not.
    std::vector<std::unique_ptr<Client>> clients;
    for (std::size_t client = 0; client < CAP; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        ASSERT_TRUE(Eventually([&] { return backend->Waiting().open == client + 1; })) << "client " << client;
        clients.back()->Send(SignInRequest());
        ASSERT_TRUE(Eventually([&] { return backend->Waiting().connections == 0; })) << "client " << client;
    }
    // Those past the cap are not taken: once the front holds off taking, it takes none until a connection has closed.
    for (std::size_t client = CAP; client < CAP + MORE; ++client) {
        clients.push_back(std::make_unique<Client>(Port()));
        clients.back()->Send(SignInRequest());
    }
    ASSERT_TRUE(Eventually([&] { return backend->Waiting().takingHeld; }));
    EXPECT_EQ(backend->Waiting().open, CAP);

    Release();
    for (std::size_t client = 0; client < CAP + MORE; ++client) {
        const auto reply = clients[client]->ReplyWithin(LONG);
        ASSERT_TRUE(reply) << "client " << client;
        EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << "client " << client << ": " << *reply;
    }
}

TEST_F(ConnectionsTest, RefusedClientsThatStaySilentGiveWayToASignIn) {
    // Far longer than the test waits for the sign-in: only giving way lets it in.
    settings.patience.refusal = std::chrono::hours{1};
    settings.patience.request = LONG;
    if (!WithFiles(FILES, CAP + 2, [this] { Restart(); }))
        GTEST_SKIP() << "this process may not open " << FILES << " files and then " << 2 * (CAP + 2) + 100;

    // More than the front may hold, each refused before the next comes, and then silent with its connection open.
    std::vector<std::unique_ptr<Client>> refused;
    for (std::size_t client = 0; client <= CAP; ++client) {
        refused.push_back(std::make_unique<Client>(Port()));
        refused.back()->Send(REFUSED);
        ASSERT_TRUE(Eventually([&] { return refused.back()->Told(); })) << "client " << client;
    }
    const Client signIn(Port());
    signIn.Send(SignInRequest());
    const auto reply = signIn.ReplyWithin(LONG);
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->find("\"responseCode\":1"), std::string::npos) << *reply;
    // The oldest gave way, after it had been told why it was refused.
    const auto told = refused.front()->ReplyWithin(LONG);
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->starts_with("HTTP/1.1 411 ")) << *told;
    EXPECT_LE(backend->Waiting().open, CAP);
}

TEST_F(ConnectionsTest, StoppingClosesTheConnectionsOfSlowClientsAtOnce) {
    RestartPatient();
    const Trickle trickle(Port(), TRICKLE);
    ASSERT_TRUE(Eventually([&] { return backend->Waiting().connections == SLOW_CLIENTS; }));
    const auto start = Clock::now();
    backend.reset();
    // Long before any of them would have been dropped.
    EXPECT_LT(Clock::now() - start, settings.patience.request / 2);
    for (const auto& client : trickle.clients)
        EXPECT_EQ(client->ReplyWithin(settings.patience.request / 2), "");
}

} // namespace

namespace {

std::string RequestFor(std::string_view target) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target);
}

/// Patient with the requests, which a busy machine may be slow to read.
server::Connections::Options Patient() {
    return {.patience = {.request = LONG}};
}

void ExpectAnswered(const Client& client) {
    const auto reply = client.ReplyWithin(LONG);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

TEST(FrontTest, AnAnswerTooLongForTheSocketIsWrittenWholeAndDroppedWhenItIsNotReadInTime) {
    // Far more than the sockets of both ends hold.
    const std::string json(32 << 20, 'j');
    const auto answer = [&json](const server::Connections::Request&) {
        return server::Connections::Reply{.json = json};
    };
    // A client that reads has all the time that it may need; one that does not is soon given up on.
    for (const bool reads : {true, false}) {
        auto options = Patient();
        options.patience.answer = reads ? LONG : 10ms;
        const server::Connections front("127.0.0.1", 0, answer, options);
        const Client client(front.Port());
        client.Send(RequestFor("/"));
        if (reads) {
            const auto reply = client.ReplyWithin(LONG);
            ASSERT_TRUE(reply);
            EXPECT_TRUE(reply->starts_with("HTTP/1.1 200 OK\r\n")) << reply->substr(0, 200);
            EXPECT_NE(reply->find("Content-Type: application/json\r\nContent-Length: 33554432\r\n"), std::string::npos);
            EXPECT_TRUE(reply->ends_with("\r\n\r\n" + json));
            continue;
        }
        // Reading only once the server has given up on it, it gets what the sockets held, and then the end.
        ASSERT_TRUE(Eventually([&] { return client.Told(); }));
        ASSERT_TRUE(Eventually([&] { return front.Waiting().open == 0; }));
        const auto rest = client.ReplyWithin(LONG);
        ASSERT_TRUE(rest);
        EXPECT_LT(rest->size(), json.size());
    }
}

TEST(FrontTest, ARefusedClientIsClosedOnceItHasSentTooMuchOrTakenTooLong) {
    const struct {
        const char* client;
        std::chrono::milliseconds refusal;
        bool sends;
    } cases[] = {
        {"sending without end", std::chrono::hours{1}, true},
        {"silent", 100ms, false},
    };
    const std::string more(256 << 10, 'x');
    for (const auto& [what, refusal, sends] : cases) {
        auto options = Patient();
        options.patience.refusal = refusal;
        const server::Connections front(
            "127.0.0.1", 0, [](const server::Connections::Request&) { return server::Connections::Reply{}; }, options);
        const Client client(front.Port());
        client.Send(REFUSED);
        ASSERT_TRUE(Eventually([&] { return client.Told(); })) << what;
        EXPECT_TRUE(Eventually([&] {
            if (sends)
                client.SendSome(more);
            return front.Waiting().open == 0;
        })) << what;
    }
}

TEST(FrontTest, TwoCannotShareAPort) {
    const auto answer = [](const server::Connections::Request&) { return server::Connections::Reply{}; };
    const server::Connections first("127.0.0.1", 0, answer, Patient());
    EXPECT_THROW(server::Connections("127.0.0.1", first.Port(), answer), std::runtime_error);
    const Client client(first.Port());
    client.Send(RequestFor("/"));
    ExpectAnswered(client);
}

using Step = server::Connections::Step;

/// Fails the first time that the front comes to that step, and counts the times that it does.
std::function<void(Step)> FailOnceAt(Step step, std::atomic<int>& reached) {
    return [step, &reached](Step at) {
        if (at == step && reached++ == 0)
            throw std::bad_alloc();
    };
}

TEST(FrontTest, AFailureWithAConnectionInHandCostsThatConnectionAndNoMore) {
    const struct {
        const char* name;
        Step step;
        std::string_view request;
        /// What its client is told before its connection closes.
        std::string_view told;
    } cases[] = {
        {"taking", Step::Taking, "", ""},
        {"waiting", Step::Waiting, "", ""},
        {"draining", Step::Draining, REFUSED,
         "HTTP/1.1 411 Length Required\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"answering", Step::Answering, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", ""},
    };
    for (const auto& [name, step, request, told] : cases) {
        std::atomic<int> reached = 0;
        auto options = Patient();
        options.failAt = FailOnceAt(step, reached);
        const server::Connections front(
            "127.0.0.1", 0, [](const server::Connections::Request&) { return server::Connections::Reply{}; }, options);
        const Client failed(front.Port());
        failed.Send(request);
        const auto reply = failed.ReplyWithin(LONG);
        ASSERT_TRUE(reply) << name;
        EXPECT_EQ(*reply, told) << name;
        // The front goes on, and its counts, read once it has taken the next, have lost nothing to the one that failed.
        for (int client = 0; client < 3; ++client) {
            const Client next(front.Port());
            next.Send(RequestFor("/"));
            ExpectAnswered(next);
        }
        EXPECT_TRUE(Eventually([&] { return front.Waiting().open == 0; })) << name;
    }
}

server::Connections::Reply NoAnswer(const server::Connections::Request&) {
    return {};
}

/// An answer that waits until it is let go.
class HeldAnswer {
public:
    /// Else the front would wait for its worker for ever: so it goes before the front.
    ~HeldAnswer() { LetGo(); }
    void LetGo() {
        if (!letGo.exchange(true))
            promise.set_value();
    }
    /// Then answers as `then` does.
    server::Connections::Answer Answer(server::Connections::Answer then = NoAnswer) {
        return
            [held = promise.get_future().share(), then = std::move(then)](const server::Connections::Request& request) {
                held.wait();
                return then(request);
            };
    }

private:
    std::promise<void> promise;
    std::atomic<bool> letGo = false;
};

/// Holds the front's own thread the nth time that it comes to a step, until it is let go. It must be let go before the
/// front goes, which waits for that thread: so it goes before the front.
class HeldStep {
public:
    explicit HeldStep(Step step, int nth = 1) : state(std::make_shared<State>(step, nth)) {}
    ~HeldStep() { LetGo(); }
    std::function<void(Step)> Hook() const {
        return [state = state](Step at) {
            if (at != state->step || ++state->times != state->nth)
                return;
            state->reached = true;
            state->letGo.wait();
        };
    }
    bool Reached() const { return state->reached; }
    void LetGo() {
        if (!state->released.exchange(true))
            state->promise.set_value();
    }

private:
    struct State {
        State(Step step, int nth) : step(step), nth(nth) {}
        const Step step;
        const int nth;
        std::atomic<int> times = 0;
        std::atomic<bool> reached = false;
        std::atomic<bool> released = false;
        std::promise<void> promise;
        std::shared_future<void> letGo = promise.get_future().share();
    };
    std::shared_ptr<State> state;
};

TEST(FrontTest, ARefusedClientThatHasBeenToldWhyReadsCountsThatHoldItsConnection) {
    std::optional<server::Connections> front;
    // The front's thread is held right after it has told the client, before its handler ends.
    HeldStep held(Step::Draining);
    auto options = Patient();
    options.failAt = held.Hook();
    front.emplace("127.0.0.1", 0, NoAnswer, options);
    const Client client(front->Port());
    client.Send(REFUSED);
    ASSERT_TRUE(Eventually([&] { return client.Told(); }));
    EXPECT_EQ(front->Waiting().open, 1U);
    held.LetGo();
    EXPECT_TRUE(Eventually([&] { return front->Waiting().open == 0; }));
}

TEST(FrontTest, AClientHasTheEndOfItsAnswerFromTheWorkerWhileTheFrontIsBusy) {
    std::optional<server::Connections> front;
    HeldAnswer answer;
    // Busy with the next connection, the front's thread cannot take the answered one back from the worker and close it.
    HeldStep busy(Step::Taking, 2);
    auto options = Patient();
    options.failAt = busy.Hook();
    front.emplace("127.0.0.1", 0, answer.Answer(), options);
    const Client answered(front->Port());
    answered.Send(RequestFor("/"));
    ASSERT_TRUE(Eventually([&] { return front->Waiting().answering > 0; }));
    const Client next(front->Port());
    ASSERT_TRUE(Eventually([&] { return busy.Reached(); }));
    answer.LetGo();
    ExpectAnswered(answered);
    busy.LetGo();
    next.Send(RequestFor("/"));
    ExpectAnswered(next);
}

TEST(FrontTest, TheWorkerHandsAConnectionBackWithNoMemoryToSpare) {
    std::optional<server::Connections> front;
    HeldAnswer answer;
    front.emplace("127.0.0.1", 0, answer.Answer(), Patient());
    const Client client(front->Port());
    client.Send(RequestFor("/"));
    ASSERT_TRUE(Eventually([&] { return front->Waiting().answering > 0; }));
    {
        const test::Shortage everything(1, test::Shortage::NEVER);
        answer.LetGo();
        // Its answer may be lost to the shortage, but the front takes its connection back, closes it and counts it
        // nowhere.
        EXPECT_TRUE(client.ReplyWithin(LONG));
        EXPECT_TRUE(Eventually([&] {
            const auto now = front->Waiting();
            return now.open == 0 && now.answering == 0;
        }));
    }
    const Client next(front->Port());
    next.Send(RequestFor("/"));
    ExpectAnswered(next);
}

TEST(FrontTest, AFailureAsTheFrontWritesTheRestOfAnAnswerCostsThatConnectionAndNoMore) {
    // Far more than the sockets of both ends hold, for the first client alone.
    const std::string json(32 << 20, 'j');
    const auto answer = [&json](const server::Connections::Request& request) {
        return server::Connections::Reply{.json = request.target == "/long" ? json : ""};
    };
    std::atomic<int> reached = 0;
    auto options = Patient();
    options.failAt = FailOnceAt(Step::Writing, reached);
    const server::Connections front("127.0.0.1", 0, answer, options);
    const Client failed(front.Port());
    failed.Send(RequestFor("/long"));
    const auto reply = failed.ReplyWithin(LONG);
    ASSERT_TRUE(reply);
    EXPECT_LT(reply->size(), json.size());
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(Eventually([&] { return front.Waiting().open == 0; }));
    const Client next(front.Port());
    next.Send(RequestFor("/"));
    ExpectAnswered(next);
}

TEST(FrontTest, TheConnectionsAnsweredBehindOneThatFailedToBeTakenBackAreTakenBackToo) {
    // Far more than the sockets of both ends hold, for the first client alone, whose rest the front fails to write.
    const std::string json(32 << 20, 'j');
    std::optional<server::Connections> front;
    HeldAnswer held, third;
    // The worker answers the first two in turn, and then holds on to the third: so both are handed back by then.
    std::atomic<bool> holdingTheThird = false;
    const auto answer = [&, holdOn = third.Answer()](const server::Connections::Request& request) {
        if (request.target == "/third") {
            holdingTheThird = true;
            return holdOn(request);
        }
        return server::Connections::Reply{.json = request.target == "/long" ? json : ""};
    };
    // Busy with a fourth connection, the front leaves the first two with the worker until both are answered.
    HeldStep busy(Step::Taking, 4);
    std::atomic<int> reached = 0;
    auto options = Patient();
    options.failAt = [hold = busy.Hook(), fail = FailOnceAt(Step::Writing, reached)](Step step) {
        hold(step);
        fail(step);
    };
    front.emplace("127.0.0.1", 0, held.Answer(answer), options);
    std::vector<std::unique_ptr<Client>> clients;
    for (const char* target : {"/long", "/", "/third"}) {
        clients.push_back(std::make_unique<Client>(front->Port()));
        clients.back()->Send(RequestFor(target));
        ASSERT_TRUE(Eventually([&] {
            const auto now = front->Waiting();
            return now.open == clients.size() && now.connections == 0;
        })) << target;
    }
    const Client fourth(front->Port());
    ASSERT_TRUE(Eventually([&] { return busy.Reached(); }));
    held.LetGo();
    ASSERT_TRUE(Eventually([&] { return holdingTheThird.load(); }));
    busy.LetGo();
    ExpectAnswered(*clients[1]);
    // The third, still with the worker, and the fourth, waiting for its request, are left.
    EXPECT_TRUE(Eventually([&] {
        const auto now = front->Waiting();
        return now.open == 2 && now.connections == 1;
    }));
    EXPECT_EQ(reached, 1);
    third.LetGo();
    ExpectAnswered(*clients[2]);
}

TEST(FrontTest, AConnectionThatTheWorkerFailedToAnswerMakesRoomAtTheCap) {
    std::atomic<int> reached = 0;
    auto options = Patient();
    options.failAt = FailOnceAt(Step::Answering, reached);
    std::optional<server::Connections> front;
    HeldAnswer held;
    if (!WithFiles(FILES, CAP + 1, [&] { front.emplace("127.0.0.1", 0, held.Answer(), options); }))
        GTEST_SKIP() << "this process may not open " << FILES << " files and then " << 2 * (CAP + 1) + 100;

    // Whole requests in every slot, which the worker holds, and one more client in the system's queue.
    std::vector<std::unique_ptr<Client>> clients;
    for (std::size_t client = 0; client < CAP; ++client) {
        clients.push_back(std::make_unique<Client>(front->Port()));
        clients.back()->Send(RequestFor("/"));
        ASSERT_TRUE(Eventually([&] {
            const auto now = front->Waiting();
            return now.open == client + 1 && now.connections == 0;
        })) << "client "
            << client;
    }
    const Client queued(front->Port());
    queued.Send(RequestFor("/"));

    // The first answer fails on the worker: its connection closes, and its slot goes to the client that waited.
    held.LetGo();
    EXPECT_EQ(clients.front()->ReplyWithin(LONG), "");
    for (std::size_t client = 1; client < CAP; ++client)
        ExpectAnswered(*clients[client]);
    ExpectAnswered(queued);
    EXPECT_TRUE(Eventually([&] { return front->Waiting().open == 0; }));
}

} // namespace
