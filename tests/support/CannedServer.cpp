/*
 * Runs a small HTTP server on a thread of its own. The constructor opens the port and starts
 * `Serve`, which takes connections one after another, reads a request, notes it and sends back the
 * current answer. The test's thread changes that answer and reads the requests through the other
 * methods, so they all share state under one mutex. An empty `answer` means that connections are
 * left open without a reply.
 */
#include "support/CannedServer.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

namespace {

// Without a Content-Length in the head, a message is whole at the blank line; `npos` counts as
// greater than `headEnd`, and so does a match inside the body. With the head ending at 50 and a
// length of 10, it takes 50 + 4 + 10 = 64 bytes.
bool IsWhole(const std::string& request) {
    constexpr std::string_view LENGTH = "Content-Length: ";
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return false;
    const std::size_t length = request.find(LENGTH);
    return length > headEnd || request.size() >= headEnd + 4 + std::stoul(request.substr(length + LENGTH.size(), 12));
}

std::string ReadMessage(int connection) {
    std::string request;
    char buffer[4096];
    // A closed or failed connection ends the loop too, so the result may be a partial message.
    for (ssize_t count = 0; !IsWhole(request) && (count = read(connection, buffer, sizeof buffer)) > 0;)
        request.append(buffer, count);
    return request;
}

std::string Response(const std::string& body, int status = 200) {
    return fmt::format("HTTP/1.1 {} Canned\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                       body);
}

/// The body of the answer.
std::string Forward(const std::string& request, int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string response;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        response = ReadMessage(connection);
    }
    close(connection);
    const std::size_t headEnd = response.find("\r\n\r\n");
    // A failed connection leaves `response` empty, which gives an empty body here rather than an
    // error.
    return headEnd == std::string::npos ? "" : response.substr(headEnd + 4);
}

} // namespace

CannedServer::CannedServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, so the system picks a free one; `getsockname` then reads back
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port = ntohs(address.sin_port);
    // This is a full response with an empty body, not an empty `answer`, which would leave clients
    // waiting. The thread starts last because it uses the fields set before it.
    Answer("");
    thread = std::thread(&CannedServer::Serve, this);
}

CannedServer::~CannedServer() {
    // Shutting the listener down makes the blocked `accept` fail, which ends `Serve`. The
    // descriptor is closed only after the join, so its number cannot be reused while the thread
    // still needs it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string CannedServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/?", port);
}

void CannedServer::Answer(const std::string& body, int status) {
    const std::scoped_lock lock(mutex);
    answer = Response(body, status);
}

void CannedServer::Relay(const std::string& endpoint, Rewrite how) {
    const std::scoped_lock lock(mutex);
    relayPort = std::stoi(endpoint.substr(endpoint.rfind(':') + 1));
    rewrite = std::move(how);
}

void CannedServer::Hang() {
    const std::scoped_lock lock(mutex);
    answer.clear();
}

std::vector<std::string> CannedServer::Requests() {
    const std::scoped_lock lock(mutex);
    return requests;
}

void CannedServer::Serve() {
    std::vector<int> waiting;
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        std::string request = ReadMessage(connection);
        // Held to the end of the round, while `rewrite` runs as well, so a rewrite must not call
        // this server's locking methods: it would wait for itself.
        const std::scoped_lock lock(mutex);
        if (rewrite)
            answer = Response(rewrite(request, Forward(request, relayPort)));
        // Noted before the reply goes out, so a client that has its answer finds its request in
        // `Requests`.
        requests.push_back(std::move(request));
        if (answer.empty()) {
            waiting.push_back(connection);
            continue;
        }
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }
    std::ranges::for_each(waiting, close);
}

} // namespace test
