#include "server/ServerTest.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

using ConnectionsTest = test::ServerTest;

/// A client that announces a body and sends only the start of it.
int Stall(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string start = "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
                              "\r\nContent-Length: 1000\r\n\r\nmethodName=";
    EXPECT_EQ(send(socket, start.data(), start.size(), 0), static_cast<ssize_t>(start.size()));
    return socket;
}

TEST_F(ConnectionsTest, StalledClientsDoNotHoldUpTheOthers) {
    const std::string endpoint = backend->Endpoint();
    const int port = std::stoi(endpoint.substr(endpoint.rfind(':') + 1));
    std::vector<int> stalled;
    for (int client = 0; client < 8; ++client)
        stalled.push_back(Stall(port));
    // Long enough for the server to have given each of them a worker.
    usleep(100'000);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SignIn().code, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    for (const int socket : stalled)
        close(socket);
}

} // namespace
