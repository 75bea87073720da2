#include "server/Connections.h"

#include "server/Server.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <string_view>
#include <system_error>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

/// Loopback clients send a request at once; this is plenty for a slow one, and bounds what a trickle can hold.
constexpr auto REQUEST_DEADLINE = std::chrono::seconds{3};
/// How long a client that does not read its answer may keep a worker.
constexpr auto ANSWER_TIME_OUT = std::chrono::seconds{3};
/// A worker only ever has a whole request, and the backend answers one at a time: these overlap the writing.
constexpr int WORKER_THREADS = 8;
constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
constexpr std::string_view END_OF_LINE = "\r\n";

enum Status {
    BAD_REQUEST = 400,
    REQUEST_TIMEOUT = 408,
    LENGTH_REQUIRED = 411,
    PAYLOAD_TOO_LARGE = 413,
    HEADERS_TOO_LARGE = 431,
};

/// What a head says of the request's length.
struct Head {
    /// Of the head and the body together.
    std::size_t length = 0;
    /// A status to refuse the request with, or 0.
    int refusal = 0;
    bool expectsContinue = false;
};

bool SameName(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, {}, [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

std::string_view Trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? "" : text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

std::optional<std::size_t> LengthOf(std::string_view text) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

/// Empty while the head is still coming. The body's length is only ever told by Content-Length: a chunked one would
/// keep the end of the request unknown until it came.
std::optional<Head> ReadHead(std::string_view request, std::size_t searchFrom) {
    const auto end = request.find(END_OF_HEAD, searchFrom);
    if (end == std::string_view::npos)
        return request.size() > Connections::MAX_HEAD_BYTES ? std::optional{Head{.refusal = HEADERS_TOO_LARGE}}
                                                            : std::nullopt;
    Head head{.length = end + END_OF_HEAD.size()};
    const auto refuse = [&head](int status) { head.refusal = head.refusal ? head.refusal : status; };
    if (end > Connections::MAX_HEAD_BYTES)
        refuse(HEADERS_TOO_LARGE);
    std::optional<std::size_t> bodyLength;
    // With the end of its last field, every line of the head ends in one; the first, the request line, is no field.
    const auto lines = request.substr(0, end + END_OF_LINE.size());
    for (auto start = lines.find(END_OF_LINE) + END_OF_LINE.size(); start < lines.size();) {
        const auto stop = lines.find(END_OF_LINE, start);
        const auto line = lines.substr(start, stop - start);
        start = stop + END_OF_LINE.size();
        const auto colon = line.find(':');
        const auto name = Trimmed(line.substr(0, colon));
        const auto value = colon == std::string_view::npos ? "" : Trimmed(line.substr(colon + 1));
        if (SameName(name, "transfer-encoding")) {
            refuse(LENGTH_REQUIRED);
        } else if (SameName(name, "content-length")) {
            const auto length = LengthOf(value);
            if (!length || (bodyLength && *bodyLength != *length))
                refuse(BAD_REQUEST);
            bodyLength = length;
        } else if (SameName(name, "expect")) {
            head.expectsContinue = SameName(value, "100-continue");
        }
    }
    if (bodyLength.value_or(0) > Connections::MAX_REQUEST_BYTES)
        refuse(PAYLOAD_TOO_LARGE);
    else
        head.length += bodyLength.value_or(0);
    return head;
}

bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

std::string_view Reason(int status) {
    switch (status) {
        case BAD_REQUEST: return "Bad Request";
        case REQUEST_TIMEOUT: return "Request Timeout";
        case LENGTH_REQUIRED: return "Length Required";
        case PAYLOAD_TOO_LARGE: return "Payload Too Large";
        case HEADERS_TOO_LARGE: return "Request Header Fields Too Large";
        default: return "";
    }
}

/// Only as much as the socket takes at once: a client that is refused gets no more of the server's time.
void Tell(int socket, std::string_view text) {
    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

void Refuse(int socket, int status) {
    Tell(socket,
         fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, Reason(status)));
}

void AddressOf(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const auto named = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size)
                            : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (named == 0 && getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), service.data(),
                                  service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

/// A whole request read from memory, and its answer written to the client, unless that takes too long or the server
/// stops meanwhile.
class RequestStream final : public httplib::Stream {
public:
    RequestStream(int client, std::string request, int stopping)
        : client(client), request(std::move(request)), stopping(stopping), deadline(Clock::now() + ANSWER_TIME_OUT) {}

    bool is_readable() const override { return at < request.size(); }
    bool is_writable() const override { return WaitUntilWritable(); }

    ssize_t read(char* into, std::size_t size) override {
        const auto count = request.copy(into, size, at);
        at += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, std::size_t size) override {
        for (std::size_t written = 0; written < size;) {
            const ssize_t sent = send(client, from + written, size - written, MSG_NOSIGNAL);
            if (sent >= 0)
                written += static_cast<std::size_t>(sent);
            else if (errno != EINTR && !(WouldBlock() && WaitUntilWritable()))
                return -1;
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(client, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(client, false, ip, port); }
    socket_t socket() const override { return client; }

private:
    bool WaitUntilWritable() const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        std::array<pollfd, 2> watched{{{.fd = client, .events = POLLOUT}, {.fd = stopping, .events = POLLIN}}};
        return left > 0 && poll(watched.data(), watched.size(), static_cast<int>(left)) > 0 &&
               watched[1].revents == 0 && (watched[0].revents & POLLOUT) != 0;
    }

    const int client;
    const std::string request;
    std::size_t at = 0;
    const int stopping;
    const Clock::time_point deadline;
};

int Checked(int fd) {
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot watch the backend's connections");
    return fd;
}

/// The threads it starts keep SIGINT and SIGTERM away from themselves, as the listener does.
template <typename Start>
void WithStopSignalsBlocked(Start start) {
    sigset_t before;
    pthread_sigmask(SIG_SETMASK, nullptr, &before);
    BlockStopSignals();
    start();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

} // namespace

Connections::Descriptor::Descriptor(int fd) : fd(Checked(fd)) {}

Connections::Descriptor::~Descriptor() {
    close(fd);
}

Connections::Connections(Answer answerOnWorker)
    : answer(std::move(answerOnWorker)), arrived(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      stopping(eventfd(0, EFD_CLOEXEC)), epoll(epoll_create1(EPOLL_CLOEXEC)) {
    for (const int fd : {arrived.fd, stopping.fd}) {
        epoll_event watch{.events = EPOLLIN, .data = {.fd = fd}};
        Checked(epoll_ctl(epoll.fd, EPOLL_CTL_ADD, fd, &watch));
    }
    WithStopSignalsBlocked([this] {
        workers = std::make_unique<httplib::ThreadPool>(WORKER_THREADS);
        gatherer = std::thread([this] { Gather(); });
    });
}

Connections::~Connections() {
    eventfd_write(stopping.fd, 1);
    gatherer.join();
    // Answers already under way end at once: each writes only what its client's socket takes without waiting.
    workers->shutdown();
    for (const auto& [socket, connection] : pending)
        close(socket);
    for (const auto& [socket, deadline] : arrivals)
        close(socket);
}

void Connections::Take(int socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    {
        const std::lock_guard lock(arrivalsMutex);
        arrivals.emplace_back(socket, Clock::now() + REQUEST_DEADLINE);
    }
    eventfd_write(arrived.fd, 1);
}

void Connections::Gather() {
    std::array<epoll_event, 64> events{};
    for (;;) {
        const int count = epoll_wait(epoll.fd, events.data(), events.size(), MillisecondsToNextDeadline());
        for (int event = 0; event < count; ++event) {
            const int fd = events[static_cast<std::size_t>(event)].data.fd;
            if (fd == stopping.fd)
                return;
            if (fd == arrived.fd)
                TakeArrivals();
            else if (const auto found = pending.find(fd); found != pending.end())
                Forget(fd, Read(fd, found->second));
        }
        DropOverdue();
    }
}

void Connections::TakeArrivals() {
    eventfd_t count = 0;
    eventfd_read(arrived.fd, &count);
    std::vector<std::pair<int, Clock::time_point>> taken;
    {
        const std::lock_guard lock(arrivalsMutex);
        taken.swap(arrivals);
    }
    for (const auto& [socket, deadline] : taken) {
        epoll_event watch{.events = EPOLLIN, .data = {.fd = socket}};
        if (epoll_ctl(epoll.fd, EPOLL_CTL_ADD, socket, &watch) == 0)
            pending.emplace(socket, Connection{.deadline = deadline});
        else
            close(socket);
    }
}

Connections::Progress Connections::Read(int socket, Connection& connection) {
    std::array<char, 16 * 1024> part{};
    for (;;) {
        const ssize_t got = recv(socket, part.data(), part.size(), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && WouldBlock())
            return Progress::Gathering;
        if (got <= 0)
            return Progress::Over;
        const auto searchFrom = connection.request.size() - std::min(connection.request.size(), END_OF_HEAD.size());
        connection.request.append(part.data(), static_cast<std::size_t>(got));
        if (connection.length == 0) {
            const auto head = ReadHead(connection.request, searchFrom);
            if (head && head->refusal) {
                Refuse(socket, head->refusal);
                return Progress::Over;
            }
            connection.length = head ? head->length : 0;
            // Without this, such a client would wait a while before it sent the body.
            if (head && head->expectsContinue && connection.request.size() < connection.length)
                Tell(socket, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        if (connection.length != 0 && connection.request.size() >= connection.length) {
            // One request a connection: whatever follows it goes unread.
            connection.request.resize(connection.length);
            return Progress::Whole;
        }
    }
}

void Connections::Forget(int socket, Progress progress) {
    if (progress == Progress::Gathering)
        return;
    epoll_ctl(epoll.fd, EPOLL_CTL_DEL, socket, nullptr);
    const auto found = pending.find(socket);
    if (progress == Progress::Whole)
        workers->enqueue([this, socket, request = std::move(found->second.request)]() mutable {
            RequestStream stream(socket, std::move(request), stopping.fd);
            answer(stream);
            close(socket);
        });
    else
        close(socket);
    pending.erase(found);
}

void Connections::DropOverdue() {
    const auto now = Clock::now();
    std::vector<int> overdue;
    for (const auto& [socket, connection] : pending)
        if (connection.deadline <= now)
            overdue.push_back(socket);
    for (const int socket : overdue) {
        Refuse(socket, REQUEST_TIMEOUT);
        Forget(socket, Progress::Over);
    }
}

int Connections::MillisecondsToNextDeadline() const {
    if (pending.empty())
        return -1;
    const auto next = std::ranges::min_element(pending, {}, [](const auto& entry) { return entry.second.deadline; });
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next->second.deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

} // namespace server
