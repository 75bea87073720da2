#pragma once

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
    /// Each as it came, with its headers and its body.
    std::vector<std::string> Requests();

private:
    void Serve();

    int listener;
    int port = 0;
    std::mutex mutex;
    std::string answer;
    std::vector<std::string> requests;
    std::thread thread;
};

} // namespace test
