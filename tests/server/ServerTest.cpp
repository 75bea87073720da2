/*
 * Runs the backend inside the test process and talks to it over a real socket. `Get` and `Post` go
 * through `Send`, which expects an envelope, while `Attempt` accepts that none comes; both rely on
 * `Exchange` to build the request and read the answer. `identity` is the shared state: `Become`
 * sets it from a login reply, and `Exchange` adds it to each request.
 */
#include "server/ServerTest.h"

#include "engine/crypto/Crypto.h"
#include "engine/dates/DateTime.h"
#include "engine/storage/Json.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <thread>

namespace test {

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // Long enough for whatever must come to come, on however busy a machine: only a fault waits it out.
    const auto end = std::chrono::steady_clock::now() + 60s;
    // The condition is asked before the time is checked, so one that already holds succeeds
    // without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

ServerTest::ServerTest() : settings(server::Settings::ForThisBuild(folder.Path())) {
    // Set before the backend starts, so that it never sees the real time.
    engine::WallClock::SetVirtual({2026, 1, 15, 10});
    Restart();
}

ServerTest::~ServerTest() {
    // The clock belongs to the whole process, so a virtual one would carry over into whatever runs
    // next.
    engine::WallClock::UseSystemClock();
}

void ServerTest::Restart() {
    // `emplace` destroys the running server before it builds the next one. The folder and
    // `identity` stay as they are, so a test can go on as the same user.
    backend.emplace(settings);
}

namespace {
std::string SignedBy(const std::string& service, const std::string& id) {
    // The key is read from the backend's own asset, such as `server/social.json`, so tokens made
    // here match what it checks.
    const std::string key = engine::LoadJsonAsset("server/" + service + ".json")["tokenKey"].AsText().value();
    return engine::crypto::SignedToken(key, id);
}
} // namespace

std::string ServerTest::SocialToken(const std::string& id) {
    return SignedBy("social", id);
}

std::string ServerTest::GamesToken(const std::string& id) {
    return SignedBy("games", id);
}

ServerTest::Reply ServerTest::Get(const std::string& method, Fields fields) {
    return Send(false, method, std::move(fields));
}

ServerTest::Reply ServerTest::Post(const std::string& method, Fields fields) {
    return Send(true, method, std::move(fields));
}

ServerTest::Reply ServerTest::SignIn(const std::string& device) {
    // The current identity goes along with the login too; before the first sign-in that is user 0
    // with an empty token.
    return Become(Get("user.login", {{"type", "4"}, {"device_id", device}, {"android_push_token", "push-" + device}}));
}

ServerTest::Reply ServerTest::Become(Reply login) {
    for (const char* member : {"user_id", "access_token"})
        identity[member] = login[member].AsText().value();
    return login;
}

ServerTest::Reply ServerTest::Send(bool post, const std::string& method, Fields fields) {
    const Answer answer = Exchange(post, method, std::move(fields));
    // Refusals arrive with status 200 as well: their code is in the envelope, so they pass here
    // and are left for the test to judge.
    EXPECT_EQ(answer.status, 200) << answer.error;
    const Json envelope = *Json::Parse(answer.body);
    EXPECT_TRUE(envelope["responseMsg"].IsObject());
    return {static_cast<int>(envelope["responseCode"].AsInteger().value()), envelope["responseMsg"]};
}

std::optional<ServerTest::Reply> ServerTest::Attempt(const std::string& method, Fields fields) {
    const Answer answer = Exchange(false, method, std::move(fields));
    const auto envelope = Json::Parse(answer.body);
    // A refusal with a proper envelope is still a reply; only a missing or unreadable one gives
    // nothing.
    if (answer.status != 200 || !envelope || !(*envelope)["responseCode"].AsInteger())
        return std::nullopt;
    return Reply{static_cast<int>(*(*envelope)["responseCode"].AsInteger()), (*envelope)["responseMsg"]};
}

namespace {

constexpr std::string_view BOUNDARY = "sorrik-test-form";

std::string UrlEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The casts matter for bytes above 127, which may be negative as `char`: `isalnum` is
        // undefined for those, and the hex form must be two digits. A space becomes %20, and each
        // byte of a UTF-8 letter is encoded by itself.
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~").find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string Multipart(const std::map<std::string, std::string>& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", BOUNDARY, name, value);
    // The closing delimiter has two more dashes at its end; that is what tells the reader that no
    // further part follows.
    return body + fmt::format("--{}--\r\n", BOUNDARY);
}

} // namespace

ServerTest::Answer ServerTest::Exchange(bool post, const std::string& method, Fields fields) {
    namespace http = boost::beast::http;
    using boost::asio::ip::tcp;
    // `insert` leaves existing keys alone, so a test that passes its own `user_id` or
    // `applicationKey` overrides the usual one.
    fields.insert(identity.begin(), identity.end());
    fields.insert({{"applicationKey", settings.applicationKey}, {"methodName", method}});
    http::request<http::string_body> request{post ? http::verb::post : http::verb::get, "/api?", 11};
    request.set(http::field::host, settings.host);
    if (post) {
        request.set(http::field::content_type, fmt::format("multipart/form-data; boundary={}", BOUNDARY));
        request.body() = Multipart(fields);
    } else {
        std::string target = "/api?";
        for (const auto& [name, value] : fields)
            target += name + "=" + UrlEncoded(value) + "&";
        request.target(target);
    }
    // Sets the content length from the body, so it must follow the filling of the body.
    request.prepare_payload();

    boost::asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code error;
    // The endpoint names the port that the backend chose.
    const std::string endpoint = backend->Endpoint();
    const auto port = static_cast<unsigned short>(std::stoi(endpoint.substr(endpoint.rfind(':') + 1)));
    socket.connect({boost::asio::ip::make_address(settings.host), port}, error);
    if (error)
        return {.error = error.message()};
    // A refused request may be answered before it is all sent: the answer counts, not the sending.
    http::write(socket, request, error);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    // Overwrites whatever error the write left, so a reply that arrived despite a broken write
    // still counts.
    http::read(socket, buffer, response, error);
    if (error)
        return {.error = error.message()};
    return {.status = static_cast<int>(response.result_int()), .body = std::move(response.body())};
}

} // namespace test
