/*
 * Exercises the HTTP client against a local canned server: order of requests, refusals, time-outs,
 * aborts and simulated latency. The fixture gathers replies as they come in; a test sends, calls
 * Settle to let the transfers finish and a step deliver the replies, then looks at what was
 * gathered.
 */
#include "engine/net/Http.h"

#include "support/CannedServer.h"
#include "support/EngineTest.h"

namespace {

using engine::Http;
using engine::HttpReply;
using engine::HttpRequest;
using testing::HasSubstr;
using Outcome = HttpReply::Outcome;

class HttpTest : public test::EngineTest {
protected:
    // Both settings are static and would carry over into the next test.
    ~HttpTest() override {
        Http::SetOnline(true);
        Http::SetLatency(0);
    }

    // The callback keeps a bare pointer to the fixture, so the fixture must outlive any request
    // still under way.
    Http::RequestId Send(HttpRequest request) {
        return Http::Send(request,
                          engine::Callback<const HttpReply&>::Unowned([this](auto& r) { replies.push_back(r); }));
    }
    // Polls in real time until no transfer is pending, with game time standing still. Replies are
    // handed over only by the step that follows.
    void Settle() {
        while (world->IsWaitingForIo()) {
        }
        Step();
    }
    HttpReply Exchange(HttpRequest request) {
        replies.clear();
        Send(std::move(request));
        EXPECT_TRUE(replies.empty()) << "answered inside the call";
        Settle();
        // Throws if no reply came, where indexing would read past the end.
        return replies.at(0);
    }

    test::CannedServer server;
    std::vector<HttpReply> replies;
};

TEST_F(HttpTest, RequestsArriveInOrderAndAreAnsweredWhileTheGameIsPaused) {
    engine::Time::SetScale(0);
    server.Answer("gone", 404);
    Send({.url = server.Url(), .method = HttpRequest::Method::Post, .form = {{"coins", "5"}}});
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    Send({.url = server.Url(), .method = HttpRequest::Method::Put, .body = std::string("a\0b", 3)});
    Send({.url = server.Url() + "a=1"});
    Settle();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[2].status, 404);
    EXPECT_EQ(replies[2].body, "gone");
    EXPECT_THAT(server.Requests(),
                testing::ElementsAre(HasSubstr("name=\"coins\"\r\n\r\n5\r\n"),
                                     testing::EndsWith(std::string("a\0b", 3)), testing::StartsWith("GET /?a=1 ")));
}

TEST_F(HttpTest, WhatCannotBeFetchedIsAnError) {
    // One byte more than the limit of 99.
    server.Answer(std::string(100, 'x'));
    EXPECT_THAT(Exchange({.url = server.Url(), .maxReplyBytes = 99}).error, HasSubstr("too large"));
    EXPECT_EQ(Exchange({.url = "file://" + folder.Write("secret", "x").string()}).outcome, Outcome::Error);
    Http::SetOnline(false);
    EXPECT_EQ(Exchange({.url = server.Url()}).outcome, Outcome::Error);
    // Only the oversized reply got as far as the server: the file URL and the offline request were
    // turned down before.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpTest, ASilentServerTimesOutAndAnAbortIsAnsweredOnce) {
    server.Hang();
    EXPECT_NE(Exchange({.url = server.Url(), .timeoutSeconds = 0.1f}).error.find("timed out"), std::string::npos);
    replies.clear();
    Http::Abort(Send({.url = server.Url()}));
    // More steps than a reply needs, so that a second answer to the aborted request would show up.
    Step(5);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].outcome, Outcome::Aborted);
}

TEST_F(HttpTest, LatencyPassesInStepsAndCanOutlastATimeOut) {
    // The transfer itself must also finish within the time-outs, on the wall clock of a machine that may be busy: so
    // they are minutes, which steps pass in no time.
    Http::SetLatency(300);
    Send({.url = server.Url(), .timeoutSeconds = 500});
    Send({.url = server.Url(), .timeoutSeconds = 200});
    Settle();
    // Past the time-out of 200 but short of the latency of 300, so only the second request has its
    // answer.
    Run(250);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].outcome, Outcome::TimedOut);
    // Now at about 350: the latency is over, and the first request's limit of 500 is not reached.
    Run(100);
    EXPECT_TRUE(replies.at(1).IsSuccess());
}

} // namespace
