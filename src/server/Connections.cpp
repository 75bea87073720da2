// Who does what. The front's own thread runs `io`: it takes the connections, reads them, refuses and drains them,
// writes what the worker could not write at once, closes them, and keeps every list and every count. The worker only
// answers: it is given a whole request with its connection, writes what the socket takes at once, and hands the
// connection back through `Answered`, which allocates nothing, so the front always hears of it. Any other thread only
// reads the counts as the front last published them.
//
// The states a connection passes through, and what holds its place in the counts meanwhile (its `Share`s, which give
// it back as they go, whatever ends them):
//   waiting    its request is not whole yet: in `waiting`, and perhaps in `unread`; counted open and waiting.
//   draining   refused and told why, its client's bytes read and dropped for a moment: in `draining`; counted open.
//   answering  whole, with the worker and then handed back; counted open, and answering until it is taken back.
//   writing    the rest of its answer, written by the front; counted open.
//   closed     its socket closed, counted nowhere; a turn to read may still hold it for a moment.

#include "server/Connections.h"

#include "engine/base/Log.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <csignal>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

/// Of connections that have more to read, before the others' turn: together about a megabyte.
constexpr std::size_t READS_A_TURN = 64;
/// After a failed accept, such as one for want of file descriptors.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds{10};
/// How long the front lets what is armed run before it tries again to set going what a shortage stopped.
constexpr auto RECOVERY_PAUSE = std::chrono::milliseconds{10};
/// The most that a refused client may still send before its connection closes: a body too long, say, that it sent
/// without waiting to be told to continue.
constexpr std::size_t MAX_DRAINED_BYTES = 4 * Connections::MAX_REQUEST_BYTES;

enum Status {
    WHOLE = 200,
    BAD_REQUEST = 400,
    REQUEST_TIMEOUT = 408,
    LENGTH_REQUIRED = 411,
    PAYLOAD_TOO_LARGE = 413,
    HEADERS_TOO_LARGE = 431,
    INTERNAL_ERROR = 500,
};

/// Gives a block of this much or more pages of its own, which go back to the system the moment it is freed: a
/// malloc'd body of a megabyte would be kept for reuse, and a flood of them would leave the server that much larger.
template <class T>
struct PageAllocator {
    using value_type = T;
    static constexpr std::size_t OWN_PAGES = 64 * 1024;

    PageAllocator() = default;
    template <class U>
    explicit PageAllocator(const PageAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (count * sizeof(T) < OWN_PAGES)
            return std::allocator<T>{}.allocate(count);
        void* pages = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(pages);
    }
    void deallocate(T* block, std::size_t count) {
        if (count * sizeof(T) < OWN_PAGES)
            std::allocator<T>{}.deallocate(block, count);
        else
            munmap(block, count * sizeof(T));
    }
    friend bool operator==(const PageAllocator&, const PageAllocator&) { return true; }
};

/// Beast's string body reserves the length that the head announces at once; only what arrives takes memory.
using Body = http::basic_string_body<char, std::char_traits<char>, PageAllocator<char>>;

int StatusOf(const beast::error_code& error) {
    if (error == http::error::header_limit)
        return HEADERS_TOO_LARGE;
    if (error == http::error::body_limit)
        return PAYLOAD_TOO_LARGE;
    if (error == http::error::bad_transfer_encoding)
        return LENGTH_REQUIRED;
    return BAD_REQUEST;
}

std::string_view ViewOf(beast::string_view text) {
    return {text.data(), text.size()};
}

/// One request a connection, so every answer closes it.
std::string Response(int status, std::string_view json) {
    return fmt::format("HTTP/1.1 {} {}\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                       ViewOf(http::obsolete_reason(static_cast<http::status>(status))),
                       json.empty() ? "" : "Content-Type: application/json\r\n", json.size(), json);
}

/// What the API says to it, or an internal error when it fails.
Connections::Reply AnswerOf(const Connections::Answer& answer, const http::request<Body>& request) {
    try {
        const auto& body = request.body();
        return answer({.method = ViewOf(request.method_string()),
                       .target = ViewOf(request.target()),
                       .contentType = ViewOf(request[http::field::content_type]),
                       .body = {body.data(), body.size()}});
    } catch (...) {
        return {.status = INTERNAL_ERROR};
    }
}

/// Logs the exception being handled, from inside a `catch`: on an error path nothing may throw again, so a line that
/// cannot be written goes unwritten.
void LogFailure(const char* what) noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            engine::log::Error("{}: {}", what, error.what());
        } catch (...) {
            engine::log::Error("{}", what);
        }
    } catch (...) {
    }
}

/// Tells a thread waiting on it that there is something for it, without allocating.
int Signal() {
    const int signal = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (signal < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make an eventfd");
    return signal;
}

std::size_t OpenFilesAllowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    return files.rlim_cur;
}

/// The threads it starts keep SIGINT and SIGTERM away from themselves: they are the main thread's business.
template <typename Start>
void WithStopSignalsBlocked(Start start) {
    sigset_t before;
    pthread_sigmask(SIG_SETMASK, nullptr, &before);
    BlockStopSignals();
    start();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

} // namespace

/// A connection's part in one of the front's counts, which it gives back when it is dropped or goes.
class Connections::Share {
public:
    Share() = default;
    Share(std::size_t& count, std::size_t amount) noexcept : count(&count), amount(amount) { count += amount; }
    Share(Share&& other) noexcept
        : count(std::exchange(other.count, nullptr)), amount(std::exchange(other.amount, 0)) {}
    Share& operator=(Share&& other) noexcept {
        Drop();
        count = std::exchange(other.count, nullptr);
        amount = std::exchange(other.amount, 0);
        return *this;
    }
    ~Share() { Drop(); }

    void Add(std::size_t more) noexcept {
        if (!count)
            return;
        *count += more;
        amount += more;
    }
    void Drop() noexcept {
        if (count)
            *std::exchange(count, nullptr) -= amount;
        amount = 0;
    }

private:
    std::size_t* count = nullptr;
    std::size_t amount = 0;
};

struct Connections::Connection {
    Connection(tcp::socket socket, Clock::time_point deadline) : stream(std::move(socket)), deadline(deadline) {
        parser.emplace();
        parser->header_limit(MAX_HEAD_BYTES);
        parser->body_limit(MAX_REQUEST_BYTES);
    }

    tcp::socket& Socket() { return stream.socket(); }

    // First, so that they are given back only once the socket has closed.
    Share open;
    Share waiting;
    Share waitingBytes;
    Share answering;

    beast::tcp_stream stream;
    const Clock::time_point deadline;
    /// Until the request is closed unanswered: its last owner may be a turn to read that has not come yet.
    std::optional<http::request_parser<Body>> parser;
    /// What has come of the head and the parser has not taken yet: it takes the head only whole.
    std::string head;
    /// All that has been received, while the request waits to be whole.
    std::size_t held = 0;
    /// Its place among the waiting requests, while it is one.
    std::optional<std::list<Shared>::iterator> place;
    /// While it waits for the worker to catch up before it is read.
    bool parked = false;
    /// Its place among the refused connections that are being drained, while it is one.
    std::optional<std::list<Shared>::iterator> drainPlace;
    /// What the worker left of the answer for the front to write.
    std::string rest;
    /// The one handed back after it, while it waits to be taken back.
    Shared nextAnswered;
};

void Connections::Answered::Push(Shared connection) noexcept {
    Connection* const pushed = connection.get();
    const std::lock_guard lock(mutex);
    (last ? last->nextAnswered : first) = std::move(connection);
    last = pushed;
}

Connections::Shared Connections::Answered::Pop() noexcept {
    const std::lock_guard lock(mutex);
    Shared popped = std::move(first);
    if (popped)
        first = std::move(popped->nextAnswered);
    if (!first)
        last = nullptr;
    return popped;
}

Connections::Connections(const std::string& host, int port, Connections::Answer answerOnWorker, Options options)
    : answer(std::move(answerOnWorker)), options(std::move(options)), maxOpen(OpenFilesAllowed() / 2),
      maxWaiting(std::min(MAX_WAITING, maxOpen)), acceptor(io), sweeper(io), acceptPause(io),
      answeredSignal(io, Signal()) {
    try {
        const auto address = *tcp::resolver(io).resolve(host, std::to_string(port)).begin();
        acceptor.open(address.endpoint().protocol());
        // Lets a server that has just stopped be followed at once on its port; SO_REUSEPORT would let two share it.
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(address.endpoint());
        // A burst of connections that found the queue full would be sent again by their clients only seconds later.
        acceptor.listen(asio::socket_base::max_listen_connections);
        acceptor.non_blocking(true);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, error.what()));
    }
    WithStopSignalsBlocked([this] {
        // The API answers one request at a time; while it does, this thread goes on reading the others.
        workers.emplace(1);
        thread = std::thread([this] { Run(); });
    });
}

Connections::~Connections() {
    io.stop();
    thread.join();
    workers->stop();
    workers->join();
    // The connections still waiting, being answered or being written close as their owners go, the io_context last.
    waiting.clear();
    draining.clear();
    while (answered.Pop()) {
    }
}

void Connections::Run() {
    // While every connection that it may hold is with the worker, the front has nothing of its own to wait for.
    const auto keepRunning = asio::make_work_guard(io);
    // A handler that throws, say for want of memory, costs the connection that it served and not the front.
    bool wasWhole = true;
    for (;;) {
        try {
            const bool whole = Recover();
            if (!whole && wasWhole)
                engine::log::Error("The backend's front could not set all going again, and tries again in a moment");
            wasWhole = whole;
            Publish();
            if (whole) {
                while (io.run_one() != 0)
                    Publish();
                return;
            }
            // What is armed goes on meanwhile; in a lasting shortage the front does not spin.
            io.run_one_for(RECOVERY_PAUSE);
            Publish();
            if (io.stopped())
                return;
        } catch (...) {
            LogFailure("The backend's front failed");
        }
    }
}

bool Connections::Recover() noexcept {
    // Each is tried whatever the others do, and taking back what the worker has answered first: closing those needs no
    // memory, and gives some back, while taking and reading more needs some.
    bool whole = true;
    const auto attempt = [&whole](auto&& step) noexcept {
        try {
            step();
        } catch (...) {
            whole = false;
        }
    };
    attempt([this] {
        if (!awaitingAnswered)
            WaitForAnswered();
    });
    // What a handler that threw had not taken back yet.
    eventfd_write(answeredSignal.native_handle(), 1);
    attempt([this] {
        if (!accepting)
            Accept();
    });
    attempt([this] {
        if (holdingSince && counts.answering < MAX_ANSWERING_BYTES)
            Resume();
    });
    attempt([this] { Sweep(); });
    attempt([this] {
        if (!unread.empty())
            ReadOnLater();
    });
    return whole;
}

void Connections::Publish() noexcept {
    const std::lock_guard lock(publishedMutex);
    published = counts;
    published.takingHeld = acceptHeld;
    published.readingHeld = holdingSince.has_value();
}

void Connections::FailAt(Step step) const {
    if (options.failAt)
        options.failAt(step);
}

int Connections::Port() const {
    return acceptor.local_endpoint().port();
}

Unfinished Connections::Waiting() const {
    const std::lock_guard lock(publishedMutex);
    return published;
}

bool Connections::RoomToTake() const {
    return counts.open < maxOpen || !draining.empty() || !waiting.empty();
}

bool Connections::GiveWay() {
    if (!draining.empty())
        EndDrain(*draining.front());
    else if (!waiting.empty())
        Close(*waiting.front());
    else
        return false;
    return true;
}

void Connections::Accept() {
    // When there is no room, the clients that come meanwhile wait in the system's queue until a connection that is
    // answered has closed.
    acceptHeld = !RoomToTake();
    if (acceptHeld)
        return;
    // A connection is taken only once it has come, and only if there is room for it then: what could have given way
    // when this was armed may have become whole or been closed since.
    acceptor.async_wait(tcp::acceptor::wait_read, [this](const beast::error_code& error) {
        accepting = false;
        if (error != asio::error::operation_aborted)
            TakeQueued();
    });
    accepting = true;
}

void Connections::TakeQueued() {
    // All that the system has queued, or a sign-in would wait behind a flood of them for a turn of every connection
    // each.
    beast::error_code error;
    while (RoomToTake()) {
        tcp::socket socket(io);
        acceptor.accept(socket, error);
        if (error)
            break;
        Arrive(std::move(socket));
    }
    if (!error || error == asio::error::would_block)
        return Accept();
    // Most likely out of file descriptors: the connection that loses least by it gives its own up.
    GiveWay();
    acceptPause.expires_after(ACCEPT_PAUSE);
    acceptPause.async_wait([this](const beast::error_code& paused) {
        accepting = false;
        if (!paused)
            Accept();
    });
    accepting = true;
}

void Connections::Arrive(tcp::socket socket) {
    FailAt(Step::Taking);
    beast::error_code error;
    socket.set_option(tcp::no_delay(true), error);
    // Reads and short refusals never wait; the answer is written asynchronously.
    socket.non_blocking(true, error);
    auto connection = std::make_shared<Connection>(std::move(socket), Now() + options.patience.request);
    // Its place among the waiting requests is made before anything counts it or gives way to it, so that nothing can
    // fail in between.
    FailAt(Step::Waiting);
    std::list<Shared> place{connection};
    // It was taken only because there was room or something could give way, so no count goes over its cap.
    while (waiting.size() >= maxWaiting)
        Close(*waiting.front());
    while (counts.open >= maxOpen && GiveWay()) {
    }
    connection->place = place.begin();
    waiting.splice(waiting.end(), place);
    connection->open = Share(counts.open, 1);
    connection->waiting = Share(counts.connections, 1);
    connection->waitingBytes = Share(counts.bytes, 0);
    Sweep();
    // Most clients send their request as soon as they have connected.
    Read(connection);
}

void Connections::WaitForBytes(const Shared& connection) {
    connection->Socket().async_wait(tcp::socket::wait_read, [this, connection](const beast::error_code& error) {
        if (!error && connection->place)
            Read(connection);
    });
}

// A read at a time, and then the other connections' turn: a flood of big requests would otherwise keep a sign-in
// waiting behind a megabyte of each.
void Connections::Read(const Shared& connection) {
    if (counts.answering >= MAX_ANSWERING_BYTES) {
        // The request's deadline waits too: its client is not the slow one.
        if (!holdingSince)
            holdingSince = Clock::now();
        // It stays among the waiting requests, and gives way as they do.
        connection->parked = true;
        return;
    }
    beast::error_code error;
    const std::size_t count = connection->Socket().read_some(asio::buffer(received), error);
    if (error == asio::error::would_block)
        return WaitForBytes(connection);
    if (error)
        return Close(*connection);
    // Room for these bytes first, perhaps by this very connection's giving way.
    while (counts.bytes + count > MAX_WAITING_BYTES && connection->place)
        Close(*waiting.front());
    if (!connection->place)
        return;
    connection->held += count;
    connection->waitingBytes.Add(count);
    const int status = Feed(*connection, {received.data(), count});
    if (status == WHOLE)
        return HandOver(connection);
    if (status != 0)
        return Refuse(connection, status);
    unread.push_back(connection);
    ReadOnLater();
}

void Connections::ReadOnLater() {
    if (readingOn)
        return;
    asio::post(io, [this] { ReadOn(); });
    readingOn = true;
}

// A few reads at a time, and then whatever else has come meanwhile, such as a new connection: so a sign-in waits for
// a few of them, and not for a read of every connection that a flood has opened.
void Connections::ReadOn() {
    readingOn = false;
    for (std::size_t count = 0; count < READS_A_TURN && !unread.empty(); ++count) {
        const auto connection = std::move(unread.front());
        unread.pop_front();
        if (connection->place)
            Read(connection);
    }
    if (!unread.empty())
        ReadOnLater();
}

int Connections::Feed(Connection& connection, std::string_view bytes) {
    auto& parser = *connection.parser;
    beast::error_code error;
    std::string head;
    if (!parser.is_header_done()) {
        connection.head.append(bytes);
        const std::size_t used = parser.put(asio::buffer(connection.head), error);
        if (error == http::error::need_more) {
            connection.head.erase(0, used);
            return 0;
        }
        if (error)
            return StatusOf(error);
        const auto& fields = parser.get();
        // The body's length is only ever told by Content-Length: a chunked one would keep the end of the request
        // unknown until it came.
        if (fields.count(http::field::transfer_encoding) != 0)
            return LENGTH_REQUIRED;
        // Without this, such a client would wait a while before it sent the body.
        // A client of HTTP/1.0 knows no such answer, and sends its body anyway.
        if (!parser.is_done() && fields.version() >= 11 && beast::iequals(fields[http::field::expect], "100-continue"))
            connection.Socket().send(asio::buffer(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")), 0, error);
        head.swap(connection.head);
        bytes = std::string_view(head).substr(used);
    }
    // One request a connection: whatever follows it goes unread.
    while (!parser.is_done() && !bytes.empty()) {
        const std::size_t used = parser.put(asio::buffer(bytes.data(), bytes.size()), error);
        if (error && error != http::error::need_more)
            return StatusOf(error);
        if (used == 0)
            break;
        bytes.remove_prefix(used);
    }
    return parser.is_done() ? WHOLE : 0;
}

Connections::Clock::time_point Connections::Now() const {
    const auto now = Clock::now();
    return now - heldOff - (holdingSince ? now - *holdingSince : Clock::duration{});
}

// Nothing falls due while the front holds off reading; it sweeps again as it resumes.
void Connections::Sweep() {
    if (sweeping || waiting.empty() || holdingSince)
        return;
    sweeper.expires_at(waiting.front()->deadline + heldOff);
    sweeper.async_wait([this](const beast::error_code& error) {
        sweeping = false;
        if (error)
            return;
        const auto now = Now();
        while (!waiting.empty() && waiting.front()->deadline <= now)
            Refuse(waiting.front(), REQUEST_TIMEOUT);
        Sweep();
    });
    sweeping = true;
}

void Connections::Leave(Connection& connection) noexcept {
    if (!connection.place)
        return;
    connection.waiting.Drop();
    connection.waitingBytes.Drop();
    const auto place = *connection.place;
    connection.place.reset();
    // Last, since the list may hold the last owner of the connection.
    waiting.erase(place);
}

void Connections::Close(Connection& connection) noexcept {
    Release(connection);
    connection.parser.reset();
    std::string().swap(connection.head);
    Leave(connection);
}

/// Only as much as the socket takes at once, and then a short drain: a client that is refused gets little more of the
/// server's time.
void Connections::Refuse(Shared connection, int status) {
    Publish();
    beast::error_code error;
    connection->Socket().send(asio::buffer(Response(status, "")), 0, error);
    connection->Socket().shutdown(tcp::socket::shutdown_send, error);
    connection->parser.reset();
    std::string().swap(connection->head);
    Leave(*connection);
    try {
        FailAt(Step::Draining);
        connection->drainPlace = draining.insert(draining.end(), connection);
    } catch (...) {
        // It has been told why; all that it loses is the moment to read that before its connection closes.
        Release(*connection);
        throw;
    }
    connection->stream.expires_after(options.patience.refusal);
    Drain(connection, 0);
}

void Connections::Drain(const Shared& connection, std::size_t drained) {
    connection->stream.async_read_some(asio::buffer(received),
                                       [this, connection, drained](const beast::error_code& error, std::size_t count) {
                                           if (error || drained + count > MAX_DRAINED_BYTES)
                                               return EndDrain(*connection);
                                           Drain(connection, drained + count);
                                       });
}

void Connections::EndDrain(Connection& connection) noexcept {
    Release(connection);
    if (!connection.drainPlace)
        return;
    const auto place = *connection.drainPlace;
    connection.drainPlace.reset();
    // Last, since the list may hold the last owner of the connection.
    draining.erase(place);
}

void Connections::Resume() {
    if (holdingSince) {
        heldOff += Clock::now() - *holdingSince;
        holdingSince.reset();
    }
    std::vector<Shared> resumed;
    for (const Shared& connection : waiting)
        if (std::exchange(connection->parked, false))
            resumed.push_back(connection);
    for (const Shared& connection : resumed)
        if (connection->place)
            Read(connection);
    Sweep();
}

void Connections::HandOver(const Shared& connection) {
    Leave(*connection);
    // What it holds is the worker's to catch up with until the front has it back.
    connection->answering = Share(counts.answering, connection->held);
    Publish();
    try {
        asio::post(*workers, [this, connection, request = connection->parser->release()]() mutable {
            try {
                const Reply reply = AnswerOf(answer, request);
                FailAt(Step::Answering);
                // Nothing else uses the connection now. Most answers fit in what the socket takes at once; the front's
                // own thread, busy with many clients perhaps, only writes the rest.
                std::string text = Response(reply.status, reply.json);
                beast::error_code error;
                const std::size_t sent = connection->Socket().send(asio::buffer(text), 0, error);
                if (sent == text.size())
                    // Its client has all of it now, though the front may close the connection only later.
                    connection->Socket().shutdown(tcp::socket::shutdown_send, error);
                else if (!error || error == asio::error::would_block)
                    connection->rest = std::move(text.erase(0, sent));
            } catch (...) {
                // Out of memory, most likely: the connection goes unanswered, and the worker goes on with the next.
                LogFailure("The backend could not answer a request");
                connection->rest.clear();
            }
            answered.Push(std::move(connection));
            eventfd_write(answeredSignal.native_handle(), 1);
        });
    } catch (...) {
        LogFailure("The backend could not hand a request over");
        connection->answering.Drop();
        Release(*connection);
    }
}

void Connections::WaitForAnswered() {
    answeredSignal.async_wait(asio::posix::descriptor_base::wait_read, [this](const beast::error_code& error) {
        awaitingAnswered = false;
        if (error)
            return;
        eventfd_t signals = 0;
        eventfd_read(answeredSignal.native_handle(), &signals);
        // Taken back before the front waits again, which may need memory that none of them needs.
        while (const Shared connection = answered.Pop())
            TakeBack(connection);
        WaitForAnswered();
    });
    awaitingAnswered = true;
}

void Connections::TakeBack(const Shared& connection) {
    connection->answering.Drop();
    if (connection->rest.empty())
        Finish(*connection);
    else
        Write(connection);
    if (holdingSince && counts.answering < MAX_ANSWERING_BYTES)
        Resume();
}

void Connections::Write(const Shared& connection) {
    FailAt(Step::Writing);
    connection->stream.expires_after(options.patience.answer);
    asio::async_write(connection->stream, asio::buffer(connection->rest),
                      [this, connection](const beast::error_code&, std::size_t) { Finish(*connection); });
}

void Connections::Finish(Connection& connection) {
    Publish();
    beast::error_code error;
    connection.Socket().shutdown(tcp::socket::shutdown_send, error);
    Release(connection);
    std::string().swap(connection.rest);
    // Only connections that are answered or being written are left when the front stops taking more.
    if (acceptHeld)
        Accept();
}

void Connections::Release(Connection& connection) noexcept {
    Publish();
    beast::error_code error;
    connection.Socket().close(error);
    connection.open.Drop();
}

} // namespace server
