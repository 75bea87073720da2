#pragma once

#include "engine/storage/JsonValue.h"
#include "server/Server.h"
#include "support/FolderTest.h"

#include <functional>
#include <map>

namespace test {

/// Until it holds or a long while has passed; says whether it held. It returns as soon as it holds: a condition that
/// holds for a moment may not hold when asked again.
bool Eventually(const std::function<bool()>& condition);

/// The local backend on an empty folder and a virtual clock, reached over real HTTP.
class ServerTest : public FolderTest {
protected:
    using Json = engine::Json;
    using Fields = std::map<std::string, std::string>;

    struct Reply {
        int code;
        Json data;

        const Json& operator[](std::string_view member) const { return data[member]; }
    };

    ServerTest();
    ~ServerTest() override;

    // These add the application key and the current user's identity, unless `fields` has its own.
    Reply Get(const std::string& method, Fields fields = {});
    Reply Post(const std::string& method, Fields fields = {});
    /// Sends as `Get` does, and returns nothing when no envelope came back, as when the backend failed.
    std::optional<Reply> Attempt(const std::string& method, Fields fields = {});
    /// Signs in as the guest of that device, who becomes the current user.
    Reply SignIn(const std::string& device = "phone");
    /// What came back over HTTP; a status of 0 when nothing did.
    struct Answer {
        int status = 0;
        std::string body;
        std::string error;
    };
    /// One request on a connection of its own, as the game sends it: the fields in the address, or as a form.
    Answer Exchange(bool post, const std::string& method, Fields fields);
    /// Makes the user of a login or link reply the current one.
    Reply Become(Reply login);
    void Restart();
    /// The tokens that the social network and the game services give the account with that id.
    static std::string SocialToken(const std::string& id);
    static std::string GamesToken(const std::string& id);

    server::Settings settings;
    std::optional<server::Server> backend;
    Fields identity{{"user_id", "0"}, {"access_token", ""}};

private:
    Reply Send(bool post, const std::string& method, Fields fields);
};

} // namespace test

namespace engine {
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}
} // namespace engine
