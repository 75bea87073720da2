/*
 * Runs requests on one curl multi handle without holding up the step. `Send` queues an exchange,
 * `Pump` starts transfers and records their replies, and `OnPhase` hands the replies to the
 * callbacks in the input phase. Because recording and delivery are separate, an abort, a time-out
 * or the set latency can still act on a reply that has come in.
 */
#include "engine/net/Http.h"

#include "engine/net/Transfer.h"
#include "engine/net/Url.h"
#include "engine/scene/World.h"

#include <chrono>
#include <list>
#include <optional>
#include <set>

namespace engine {

namespace {

using Outcome = HttpReply::Outcome;

/// How long quitting waits for requests that are still on their way, such as a last upload.
constexpr std::chrono::milliseconds QUIT_GRACE{300};

bool online = true;
float latency = 0;

// One request from `Send` until its callback. It has a transfer only while under way, and a reply
// from then until delivery.
struct Exchange {
    Http::RequestId id;
    HttpRequest request;
    Callback<const HttpReply&> done;
    std::string host;
    std::int64_t sentInFrame = Time::Frame();
    double sentAt = Time::Now(Timeline::Real);
    std::unique_ptr<Transfer> transfer;
    std::optional<HttpReply> reply;

    double Age() const { return Time::Now(Timeline::Real) - sentAt; }
    // Latency delays only `Finished` replies; errors and aborts are delivered without it.
    bool IsHeldBack() const { return reply && reply->outcome == Outcome::Finished && Age() < latency; }
    void Finish(HttpReply result) {
        reply = std::move(result);
        transfer.reset();
    }
};

class HttpClient final : public System {
public:
    ~HttpClient() override {
        const auto giveUp = std::chrono::steady_clock::now() + QUIT_GRACE;
        // The condition itself moves the transfers on and waits briefly, so the body is empty.
        // Replies that arrive here are not delivered.
        while (IsWaitingForIo() && std::chrono::steady_clock::now() < giveUp) {
        }
        // The transfers were created on `multi`, so they go before it does.
        exchanges.clear();
        curl_multi_cleanup(multi);
    }

    Http::RequestId Send(HttpRequest request, Callback<const HttpReply&> done) {
        std::string host = UrlHost(request.url);
        Exchange& exchange = exchanges.emplace_back(Exchange{++lastId, std::move(request), std::move(done), host});
        // Even a bad address is answered through the callback in a later step, not from inside
        // `Send`.
        if (host.empty())
            exchange.Finish({.error = "not an http or https address"});
        Pump();
        return exchange.id;
    }

    // Replaces a reply that has come in but is not yet delivered. The callback still runs, with
    // `Aborted`.
    void Abort(Http::RequestId id) {
        for (Exchange& exchange : exchanges)
            if (exchange.id == id)
                exchange.Finish({.outcome = Outcome::Aborted, .error = "aborted"});
    }

    /// Also moves the transfers on, so that a caller may simply loop on it.
    bool IsWaitingForIo() const override {
        if (!Pump())
            return false;
        // Waits at most a millisecond for network activity, which keeps a looping caller from
        // spinning.
        curl_multi_poll(multi, nullptr, 0, 1, nullptr);
        return Pump();
    }

private:
    void OnPhase(Phase phase) override {
        if (phase != Phase::Input || exchanges.empty())
            return;
        Pump();
        for (auto next = exchanges.begin(); next != exchanges.end();) {
            // Age counts from `Send`, so time spent queued behind the same host is included. With
            // a latency of 90 and a timeout of 60, a reply that came after 1 second ends as timed
            // out at 60.
            if ((!next->reply || next->IsHeldBack()) && next->Age() >= next->request.timeoutSeconds)
                next->Finish({.outcome = Outcome::TimedOut, .error = "timed out"});
            // A callback below may send a request that this same loop then reaches; the frame
            // check leaves it for a later step.
            if (!next->reply || next->IsHeldBack() || next->sentInFrame == Time::Frame()) {
                ++next;
                continue;
            }
            // Taken off the list before the call, so the callback may send or abort freely. List
            // iterators survive additions, so `next` stays valid.
            const Exchange answered = std::move(*next);
            next = exchanges.erase(next);
            answered.done(*answered.reply);
        }
    }

    /// Returns whether any request still has no reply.
    bool Pump() const {
        // A reply frees its host for the next request in line, so starting is tried again until no
        // more replies come in.
        do
            StartTransfers();
        while (CollectReplies());
        return std::ranges::any_of(exchanges, [](const Exchange& exchange) { return !exchange.reply; });
    }

    void StartTransfers() const {
        std::set<std::string_view> busyHosts;
        for (Exchange& exchange : exchanges) {
            if (exchange.reply)
                continue;
            // Being offline also fails transfers already under way. Otherwise the oldest
            // unanswered request claims its host, started or not: of A and B to one host, B starts
            // once A has its reply.
            if (!online)
                exchange.Finish({.error = "the network is unreachable"});
            else if (busyHosts.insert(exchange.host).second && !exchange.transfer)
                exchange.transfer = std::make_unique<Transfer>(multi, exchange.request);
        }
    }

    bool CollectReplies() const {
        int count = 0;
        curl_multi_perform(multi, &count);
        bool collected = false;
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            const auto finished = std::ranges::find_if(exchanges, [&](const Exchange& exchange) {
                return exchange.transfer && exchange.transfer->Handle() == message->easy_handle;
            });
            finished->Finish(finished->transfer->TakeReply(message->data.result));
            collected = true;
        }
        return collected;
    }

    CURLM* multi = curl_multi_init();
    // Mutable because `IsWaitingForIo` is const and yet advances the exchanges.
    mutable std::list<Exchange> exchanges;
    Http::RequestId lastId = 0;
};

} // namespace

Http::RequestId Http::Send(HttpRequest request, Callback<const HttpReply&> done) {
    return World::Use<HttpClient>().Send(std::move(request), std::move(done));
}

void Http::Abort(RequestId id) {
    World::Use<HttpClient>().Abort(id);
}

void Http::SetOnline(bool isOnline) {
    online = isOnline;
}

bool Http::IsOnline() {
    return online;
}

void Http::SetLatency(float seconds) {
    latency = seconds;
}

} // namespace engine
