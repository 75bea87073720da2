#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A web server on loopback that gives every request the same answer, however wrong.
class CannedServer {
public:
    CannedServer();
    ~CannedServer();

    /// Ends in "?".
    std::string Url() const;
    void Answer(const std::string& body, int status = 200);
    /// From now on connections are accepted and then left waiting.
    void Hang();
    /// Gets a request and the body of the real answer, on the server's thread.
    using Rewrite = std::function<std::string(const std::string& request, const std::string& body)>;
    /// From now on requests go on to a real server on loopback, whose answers come back rewritten.
    void Relay(const std::string& endpoint, Rewrite how);
    /// Each as it came, with its headers and its body.
    std::vector<std::string> Requests();

private:
    void Serve();

    int listener;
    int port = 0;
    std::mutex mutex;
    std::string answer;
    int relayPort = 0;
    Rewrite rewrite;
    std::vector<std::string> requests;
    std::thread thread;
};

} // namespace test
