#pragma once

#include "server/Server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace server {

/// The backend's HTTP front, on Boost.Beast over Asio: one thread reads every connection's request until it is whole,
/// and only then hands it to the worker that answers, so a client that sends slowly costs a buffer and no worker. The
/// requests that are not whole yet wait in one list in the order in which they came; each has three seconds from its
/// connection to come whole, and when they are too many, or hold too much together, the oldest gives way.
class Connections {
public:
    /// The most that a request's body may hold.
    static constexpr std::size_t MAX_REQUEST_BYTES = 1 << 20;
    /// The most that its head may hold.
    static constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;
    /// The most requests that may wait to be whole, and the most bytes that they may hold together: with what each
    /// connection costs besides, the front stays within a hundred megabytes however many clients come.
    static constexpr std::size_t MAX_WAITING = 1000;
    static constexpr std::size_t MAX_WAITING_BYTES = 64 << 20;
    /// Fewer where the process may open fewer files than twice that: the game, whose backend this may be, keeps the
    /// other half for its saves and its own requests.
    static std::size_t WaitingCapFor(std::size_t openFiles);
    /// The most that whole requests may hold while they wait for the worker. Past it the front reads nothing more
    /// until the worker has caught up, so that a flood of whole requests neither piles up in memory nor puts a
    /// sign-in behind all of them; their clients' bytes wait in the system's buffers, and their deadlines run on.
    static constexpr std::size_t MAX_ANSWERING_BYTES = 32 << 20;

    /// A whole request; its views live as long as the call that answers it.
    struct Request {
        std::string_view method;
        std::string_view target;
        std::string_view contentType;
        std::string_view body;
    };
    struct Reply {
        int status = 200;
        /// Sent as JSON, unless it is empty.
        std::string json;
    };
    /// Runs on the worker, one request at a time.
    using Answer = std::function<Reply(const Request&)>;

    /// Listens on that address (port 0 for any free one) and answers from now on; throws when it cannot listen.
    Connections(const std::string& host, int port, Answer answer);
    /// Closes every connection at once, answered or not, and ends every thread.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    int Port() const;
    /// Any thread.
    Unfinished Waiting() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Connection;
    using Shared = std::shared_ptr<Connection>;

    // All of these run on the front's own thread.
    void Run();
    void Accept();
    void Arrive(boost::asio::ip::tcp::socket socket);
    void WaitForBytes(const Shared& connection);
    void Read(const Shared& connection);
    void ReadOn();
    /// Reads on the connections that waited for the worker to catch up.
    void Resume();
    /// 0 while the request is not whole, WHOLE once it is, or else the status to refuse it with.
    int Feed(Connection& connection, std::string_view bytes);
    void Sweep();
    void Leave(Connection& connection);
    void Close(Connection& connection);
    void Refuse(Connection& connection, int status);
    void HandOver(const Shared& connection);
    void Write(const Shared& connection, std::string text);
    /// Closes a connection that has been answered. Any thread.
    static void Finish(Connection& connection);

    const Answer answer;
    const std::size_t maxWaiting;
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor;
    /// Wakes at the first deadline of the waiting requests.
    boost::asio::steady_timer sweeper;
    bool sweeping = false;
    /// Lets a moment pass before the next connection is taken when taking one failed.
    boost::asio::steady_timer acceptPause;
    /// The requests that are not whole yet, by their arrival and so by their deadline.
    std::list<Shared> waiting;
    std::atomic<std::size_t> waitingCount = 0;
    std::atomic<std::size_t> waitingBytes = 0;
    /// The connections that may have more to read, in turn.
    std::deque<Shared> unread;
    bool readingOn = false;
    /// Those that wait for the worker to catch up before they are read.
    std::deque<Shared> parked;
    /// Of the whole requests that the worker has yet to answer. Any thread.
    std::atomic<std::size_t> answeringBytes = 0;
    /// What each read of a connection lands in before its parser takes it.
    std::array<char, 16 * 1024> received{};
    std::optional<boost::asio::thread_pool> workers;
    std::thread thread;
};

} // namespace server
