#pragma once

#include "engine/events/Callback.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A plain value: to resend a request, send it again.
struct HttpRequest {
    enum class Method { Get, Post, Put };

    std::string url;
    Method method = Method::Get;
    /// The multipart form of a POST.
    std::vector<std::pair<std::string, std::string>> form;
    /// The body of a PUT, or of a POST without a form.
    std::string body;
    /// As in "Content-Type: image/png".
    std::vector<std::string> headers;
    float timeoutSeconds = 60;
    float connectTimeoutSeconds = 20;
    std::size_t maxReplyBytes = 8 << 20;
};

struct HttpReply {
    enum class Outcome { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

    /// `Finished` whenever the server answered, whatever the status.
    Outcome outcome = Outcome::Error;
    int status = 0;
    std::string body;
    std::string error;

    bool IsSuccess() const { return outcome == Outcome::Finished && status >= 200 && status < 300; }
};

/// The HTTP client; http and https only. Each request is answered exactly once, at the start of a later step, whatever
/// the time scale. Requests to one host go out one after the other, so a server sees them in the order sent.
class Http {
public:
    using RequestId = std::uint64_t;

    static RequestId Send(HttpRequest request, Callback<const HttpReply&> done);
    static RequestId Get(std::string url, Callback<const HttpReply&> done) {
        return Send({.url = std::move(url)}, std::move(done));
    }
    /// Does nothing once the request has been answered.
    static void Abort(RequestId id);

    // The state of the device's connection, which outlasts a launch.
    static void SetOnline(bool online);
    static bool IsOnline();
    /// Holds every reply back until its request is this many seconds old.
    static void SetLatency(float seconds);
};

} // namespace engine
