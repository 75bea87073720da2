#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

/// Reads every connection's request on one thread until it is whole, and only then gives it a worker: a client that
/// sends slowly costs a buffer and not a worker, and is dropped when its request is not whole soon after it connected.
class Connections {
public:
    /// The most that a request's body may hold.
    static constexpr std::size_t MAX_REQUEST_BYTES = 1 << 20;
    /// The most that its head may hold: the library takes no field of over 8 KiB anyway, and every waiting client may
    /// hold this much.
    static constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;

    /// Runs on a worker, with a stream that reads the whole request from memory and writes to its client.
    using Answer = std::function<void(httplib::Stream&)>;

    explicit Connections(Answer answer);
    /// Closes every connection at once, answered or not, and ends every thread.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// Takes an accepted socket over, to close it once it has been answered or dropped. Any thread.
    void Take(int socket);

private:
    using Clock = std::chrono::steady_clock;

    /// Closes what it holds.
    struct Descriptor {
        explicit Descriptor(int fd);
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        const int fd;
    };

    struct Connection {
        Clock::time_point deadline;
        std::string request;
        /// Of the head and the body together; 0 until the head has come whole.
        std::size_t length = 0;
    };

    enum class Progress { Gathering, Whole, Over };

    void Gather();
    void TakeArrivals();
    static Progress Read(int socket, Connection& connection);
    void Forget(int socket, Progress progress);
    void DropOverdue();
    int MillisecondsToNextDeadline() const;

    const Answer answer;
    /// Counts arrivals, to wake the gatherer.
    const Descriptor arrived;
    /// Readable once the server stops, which ends the gatherer and any answer still being written.
    const Descriptor stopping;
    const Descriptor epoll;
    std::mutex arrivalsMutex;
    std::vector<std::pair<int, Clock::time_point>> arrivals;
    /// The gatherer's alone.
    std::unordered_map<int, Connection> pending;
    std::unique_ptr<httplib::ThreadPool> workers;
    std::thread gatherer;
};

} // namespace server
