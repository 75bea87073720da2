#pragma once

#include "server/Server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace server {

/// The backend's HTTP front, on Boost.Beast over Asio: one thread reads every connection's request until it is whole,
/// and only then hands it to the worker that answers, so a client that sends slowly costs a buffer and no worker. The
/// requests that are not whole yet wait in one list in the order in which they came; each has its patience from its
/// connection to come whole, and when they are too many, or hold too much together, the oldest gives way. Refused
/// connections, drained for a moment before they close, wait in a list of their own, and give way before any request
/// when the open connections are at their cap.
class Connections {
public:
    /// The most that a request's body may hold.
    static constexpr std::size_t MAX_REQUEST_BYTES = 1 << 20;
    /// The most that its head may hold.
    static constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;
    /// The most requests that may wait to be whole, and the most bytes that they may hold together.
    static constexpr std::size_t MAX_WAITING = 1000;
    static constexpr std::size_t MAX_WAITING_BYTES = 64 << 20;
    /// The most that whole requests may hold while they wait for the worker. Past it the front reads nothing more
    /// until the worker has caught up, so that a flood of whole requests does not pile up in memory; their clients'
    /// bytes wait in the system's buffers. Meanwhile the deadline of every waiting request stands still, that of a
    /// client that is merely slow too, since none of them is read. A sign-in that comes meanwhile is answered after
    /// what the worker already holds.
    static constexpr std::size_t MAX_ANSWERING_BYTES = 32 << 20;

    /// Where the front may run out of memory with a connection in hand.
    enum class Step {
        /// As it is taken, before it is read.
        Taking,
        /// As it finds its place among the waiting requests.
        Waiting,
        /// As a refused one finds its place among those being drained.
        Draining,
        /// On the worker, once its request is answered.
        Answering,
        /// As the front writes the rest of an answer that the worker could not write at once.
        Writing,
    };
    struct Options {
        Patience patience;
        /// A test hook, empty otherwise: runs at each step, and throws there to play a failed allocation.
        std::function<void(Step)> failAt;
    };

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

    /// Listens on that address (port 0 for any free one) and answers from now on; throws when it cannot listen. Every
    /// connection that it holds open counts against half the files that the process may open: the game, whose backend
    /// this may be, keeps the other half for its saves and its own requests.
    Connections(const std::string& host, int port, Answer answer, Options options = {});
    /// Closes every connection at once, answered or not, and ends every thread.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    int Port() const;
    /// Any thread: the counts of one moment, as they stood after the last thing that the front did.
    Unfinished Waiting() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Connection;
    using Shared = std::shared_ptr<Connection>;
    class Share;

    /// The connections that the worker is done with, in turn, until the front takes them back. Handing one back
    /// allocates nothing and never throws, so that none is lost on the way: each still holds its place in the counts.
    class Answered {
    public:
        /// On the worker.
        void Push(Shared connection) noexcept;
        /// On the front's thread; empty once there are none.
        Shared Pop() noexcept;

    private:
        std::mutex mutex;
        Shared first;
        Connection* last = nullptr;
    };

    // All of these run on the front's own thread.
    void Run();
    /// Arms what is not armed and should be, first as the front starts and then after a handler that threw: taking
    /// connections, reading on once the worker has caught up, the sweep, the turn to read, and taking back what the
    /// worker has answered. It arms nothing for a connection whose own read or drain threw: a request then waits for
    /// its deadline, and a refused connection gives way when another needs its place. Whether all that should be armed
    /// is: when memory is short, what could not be is tried again in a moment.
    bool Recover() noexcept;
    /// Lets `Waiting()` see the counts, and what the front holds off, as they stand now: after every handler, and
    /// before anything that a client may see (a refusal, a hand-over to the worker, a close), so that a reading taken
    /// once a client has seen it takes in all that the front did before.
    void Publish() noexcept;
    /// Runs the test hook, if there is one.
    void FailAt(Step step) const;
    void Accept();
    /// Whether a connection may be taken now, at the cost of another that gives way if need be.
    bool RoomToTake() const;
    /// Closes the oldest refused connection that is being drained, or else the oldest waiting request; returns
    /// whether there was one.
    bool GiveWay();
    /// Takes the connections that the system has queued, while there is room for them.
    void TakeQueued();
    void Arrive(boost::asio::ip::tcp::socket socket);
    void WaitForBytes(const Shared& connection);
    void Read(const Shared& connection);
    void ReadOn();
    /// Gives the connections that have more to read their turn once whatever else has come meanwhile has had its own.
    void ReadOnLater();
    /// Reads on the connections that waited for the worker to catch up, once it has.
    void Resume();
    /// 0 while the request is not whole, WHOLE once it is, or else the status to refuse it with.
    int Feed(Connection& connection, std::string_view bytes);
    /// The time that deadlines are kept by, which stands still while the front holds off reading.
    Clock::time_point Now() const;
    void Sweep();
    void Leave(Connection& connection) noexcept;
    void Close(Connection& connection) noexcept;
    void Refuse(Shared connection, int status);
    /// Reads and drops what a refused client still sends, so that closing does not reset its connection before it
    /// has read why.
    void Drain(const Shared& connection, std::size_t drained);
    void EndDrain(Connection& connection) noexcept;
    void HandOver(const Shared& connection);
    void WaitForAnswered();
    /// Writes the rest of the answer to a connection that the worker has handed back, or closes it.
    void TakeBack(const Shared& connection);
    void Write(const Shared& connection);
    /// Closes a connection that has been answered, and takes more if it had stopped for want of room.
    void Finish(Connection& connection);
    /// Closes its socket, which no longer counts as open.
    void Release(Connection& connection) noexcept;

    const Answer answer;
    const Options options;
    const std::size_t maxOpen;
    const std::size_t maxWaiting;
    /// Kept by the front's thread alone, and published for `Waiting()` whenever they stand whole, with whether it holds
    /// off taking (`acceptHeld`) or reading (`holdingSince`). Before `io`, which outlives it otherwise: the handlers
    /// that it still holds as it goes hold connections, whose shares give themselves back to it.
    Unfinished counts;
    boost::asio::io_context io;
    mutable std::mutex publishedMutex;
    Unfinished published;
    boost::asio::ip::tcp::acceptor acceptor;
    /// While a connection may be taken, or is about to be tried again.
    bool accepting = false;
    /// While none may be taken until another has closed.
    bool acceptHeld = false;
    /// Wakes at the first deadline of the waiting requests.
    boost::asio::steady_timer sweeper;
    bool sweeping = false;
    /// Lets a moment pass before the next connection is taken when taking one failed.
    boost::asio::steady_timer acceptPause;
    /// The requests that are not whole yet, by their arrival and so by their deadline.
    std::list<Shared> waiting;
    /// The connections that may have more to read, in turn.
    std::deque<Shared> unread;
    bool readingOn = false;
    /// The refused connections whose clients may still send, in the order in which they were refused.
    std::list<Shared> draining;
    /// How long the front has held off reading before, and since when it holds off now.
    Clock::duration heldOff{};
    std::optional<Clock::time_point> holdingSince;
    /// What each read of a connection lands in before its parser takes it.
    std::array<char, 16 * 1024> received{};
    Answered answered;
    /// Readable once the worker has handed a connection back: an eventfd, which it writes without allocating.
    boost::asio::posix::stream_descriptor answeredSignal;
    bool awaitingAnswered = false;
    std::optional<boost::asio::thread_pool> workers;
    std::thread thread;
};

} // namespace server
