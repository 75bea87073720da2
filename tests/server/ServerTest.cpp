#include "server/ServerTest.h"

#include "engine/crypto/Crypto.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/Json.h"
#include "engine/time/DateTime.h"

#include <chrono>
#include <thread>

namespace test {

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // Long enough for whatever must come to come, on however busy a machine: only a fault waits it out.
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

ServerTest::ServerTest() : settings(server::Settings::ForThisBuild(folder.Path())) {
    engine::WallClock::SetVirtual({2026, 1, 15, 10});
    Restart();
}

ServerTest::~ServerTest() {
    engine::WallClock::UseSystemClock();
}

void ServerTest::Restart() {
    backend.emplace(settings);
}

namespace {
std::string SignedBy(const std::string& service, const std::string& id) {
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
    return Become(Get("user.login", {{"type", "4"}, {"device_id", device}, {"android_push_token", "push-" + device}}));
}

ServerTest::Reply ServerTest::Become(Reply login) {
    for (const char* member : {"user_id", "access_token"})
        identity[member] = login[member].AsText().value();
    return login;
}

ServerTest::Reply ServerTest::Send(bool post, const std::string& method, Fields fields) {
    const engine::HttpReply answer = Exchange(post, method, std::move(fields));
    EXPECT_EQ(answer.status, 200) << answer.error;
    const Json envelope = *Json::Parse(answer.body);
    EXPECT_TRUE(envelope["responseMsg"].IsObject());
    return {static_cast<int>(envelope["responseCode"].AsInteger().value()), envelope["responseMsg"]};
}

std::optional<ServerTest::Reply> ServerTest::Attempt(const std::string& method, Fields fields) {
    const engine::HttpReply answer = Exchange(false, method, std::move(fields));
    const auto envelope = Json::Parse(answer.body);
    if (answer.status != 200 || !envelope || !(*envelope)["responseCode"].AsInteger())
        return std::nullopt;
    return Reply{static_cast<int>(*(*envelope)["responseCode"].AsInteger()), (*envelope)["responseMsg"]};
}

engine::HttpReply ServerTest::Exchange(bool post, const std::string& method, Fields fields) {
    fields.insert(identity.begin(), identity.end());
    fields.insert({{"applicationKey", settings.applicationKey}, {"methodName", method}});
    engine::HttpRequest request{.url = backend->Endpoint()};
    if (post) {
        request.method = engine::HttpRequest::Method::Post;
        request.form.assign(fields.begin(), fields.end());
    } else {
        for (const auto& [name, value] : fields)
            request.url += name + "=" + engine::UrlEncode(value) + "&";
    }

    engine::HttpReply answer;
    engine::Http::Send(request,
                       engine::Callback<const engine::HttpReply&>::Unowned([&](const auto& r) { answer = r; }));
    while (world->IsWaitingForIo()) {
    }
    Step();
    return answer;
}

} // namespace test
