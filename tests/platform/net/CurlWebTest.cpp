// Downloads through the curl worker from a server of the test's own: what
// comes back, what is refused (status, size, time, protocol, redirects), and
// that nothing is called back once nobody waits for the answer.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Time.h"
#include "platform/core/WebRequests.h"
#include "platform/net/CurlWeb.h"
#include "tests/platform/net/TestWebServer.h"

namespace hs {
namespace {

// Scripts a local server and fetches from it through the worker. Answers are handed over while the
// requests are pumped, so a case has to pump, mostly through Fetch, before it can look at a
// result.
class CurlWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the case itself from running, so no case waits on a
        // server that did not start.
        ASSERT_TRUE(server.Ok());
        // Time is static and outlives a case; the fixed-frame case below moves its frame count.
        Time::ResetStatics();
        web.SetTransport(&curl);
        auto& s = server.Server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi there", "text/plain"); });
        // Sends a body along with the failure status, so the check for empty bytes shows that an
        // error's body is not passed on.
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        // Without a length announced, so the cap is met as the bytes arrive.
        s.Get("/big-stream", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(1000, 'y');
                // Five chunks of 1000 make 5000 bytes, which passes a cap of 4000 during the
                // fifth.
                for (int i = 0; i < 5; ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so a case that sees the hit knows its request is being
            // served and still unanswered.
            server.Hit();
            server.Stall(3.0f);
            res.set_content("late", "text/plain");
        });
        // /hop/N redirects N more times, then answers.
        s.Get(R"(/hop/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            const int left = std::stoi(req.matches[1]);
            if (left == 0) res.set_content("arrived", "text/plain");
            else res.set_redirect("/hop/" + std::to_string(left - 1));
        });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    }

    // One download, pumped until it answers.
    std::optional<WebResult> Fetch(WebRequest request) {
        std::optional<WebResult> got;
        // The ticket has to live until the answer comes, since dropping it gives the request up.
        // It ends with this call, and so does the callback's hold on the local result.
        WebTicket ticket = web.Get(request, [&](const WebResult& r) { got = r; });
        // Pumps for up to 5 seconds, longer than the 3 that At allows a request, so a timeout
        // arrives here as an answer with an error. An empty result means that no answer came at
        // all.
        EXPECT_TRUE(PumpUntil(web, [&] { return got.has_value(); })) << request.address;
        return got;
    }
    WebRequest At(const std::string& path) const {
        WebRequest r;
        r.address = server.Base() + path;
        r.totalTimeout = 3.0f;
        return r;
    }

    TestWebServer server;
    CurlWeb curl;
    WebRequests web;
};

TEST_F(CurlWebTest, TheBodyComesBackWhole) {
    std::optional<WebResult> r = Fetch(At("/hello"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->bytes, "hi there");
}

struct Refusal {
    const char* name;
    std::string path;      // on the test server; empty: `address` as it is
    std::string address;
    size_t maxBytes;
    const char* errorHas;  // a part of the error text
};

TEST_F(CurlWebTest, WhatIsNotAWholeAnswerInTimeIsAnError) {
    const Refusal cases[] = {
        {"a server error", "/broken", "", 1000, "HTTP 500"},
        {"a missing page", "/nothing-here", "", 1000, "HTTP 404"},
        {"a body past the cap", "/big", "", 4000, "longer than 4000"},
        {"a body past the cap, unannounced", "/big-stream", "", 4000, "longer than 4000"},
        {"more than three redirects", "/hop/4", "", 1000, ""},
        {"a redirect to a file", "/to-file", "", 1000, ""},
        {"a file address", "", "file:///etc/hostname", 1000, ""},
        {"an ftp address", "", "ftp://127.0.0.1/x", 1000, ""},
        {"no server there", "", "http://127.0.0.1:1/", 1000, ""},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // A row without a path keeps the defaults of WebRequest; the 3 second limit is set only by
        // At.
        WebRequest request = c.path.empty() ? WebRequest{} : At(c.path);
        if (c.path.empty()) request.address = c.address;
        request.maxBytes = c.maxBytes;
        std::optional<WebResult> r = Fetch(request);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->ok);
        // Holds for the capped bodies too: the bytes that arrived before the cap are not handed
        // over as a partial answer.
        EXPECT_TRUE(r->bytes.empty());
        EXPECT_NE(r->error.find(c.errorHas), std::string::npos) << r->error;
        EXPECT_FALSE(r->error.empty());
    }
}

TEST_F(CurlWebTest, ThreeRedirectsAreFollowed) {
    // The longest chain that is followed: /hop/3, /hop/2 and /hop/1 each redirect and /hop/0
    // answers. One more is refused in the cases above.
    std::optional<WebResult> r = Fetch(At("/hop/3"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->bytes, "arrived");
}

TEST_F(CurlWebTest, ASlowAnswerEndsAtTheTimeout) {
    WebRequest request = At("/slow");
    request.totalTimeout = 0.3f;
    const auto start = std::chrono::steady_clock::now();
    std::optional<WebResult> r = Fetch(request);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    // The bound lies between the 0.3 second limit and the 3 seconds the handler stalls, so waiting
    // for the late answer would fail here, while a slow machine has room.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(CurlWebTest, ADroppedTicketIsNeverAnswered) {
    bool called = false;
    {
        WebTicket ticket = web.Get(At("/slow"), [&](const WebResult&) { called = true; });
        // Without this wait the ticket could be dropped while the request is still queued, and
        // aborting a running transfer would not be tried.
        ASSERT_TRUE(PumpUntil(web, [&] { return server.Hits() == 1; }));  // in flight
    }
    // Dropping the ticket takes the request off the list at once, with no pump in between.
    EXPECT_EQ(web.Pending(), 0u);
    // The next request is served: the worker gave the aborted one up.
    std::optional<WebResult> r = Fetch(At("/hello"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    // Looked at after Fetch has pumped the same object, so a late answer to the dropped request
    // had its chance to be delivered.
    EXPECT_FALSE(called);
}

TEST_F(CurlWebTest, AtAFixedFrameTheAnswerIsWaitedForAndNotHandedOverBefore) {
    web.SetDeliveryFrames(30);
    // Set before the request is made, because delivery is counted from the current frame: 100 + 30
    // makes it due at frame 130.
    Time::frameCount = 100;
    std::optional<WebResult> got;
    WebTicket ticket = web.Get(At("/hello"), [&](const WebResult& r) { got = r; });
    for (long long f = 101; f < 130; ++f) {
        web.Pump(f);
        ASSERT_FALSE(got) << "handed over at frame " << f;
    }
    // The loop above does not sleep, so the download may still be running here. This one pump has
    // to wait for it and deliver before it returns.
    web.Pump(130);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->bytes, "hi there");
}

TEST(CurlWebShutdownTest, TheWorkerStopsWithADownloadInFlight) {
    TestWebServer server;
    ASSERT_TRUE(server.Ok());
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        server.Hit();
        server.Stall(5.0f);
        res.set_content("late", "text/plain");
    });
    bool called = false;
    auto web = std::make_unique<WebRequests>();
    auto curl = std::make_unique<CurlWeb>();
    web->SetTransport(curl.get());
    WebRequest request;
    request.address = server.Base() + "/slow";
    WebTicket ticket = web->Get(request, [&](const WebResult&) { called = true; });
    ASSERT_TRUE(PumpUntil(*web, [&] { return server.Hits() == 1; }));
    const auto start = std::chrono::steady_clock::now();
    // The requests go before the transport they point to. The ticket is still held, so the silence
    // comes from the shutdown and not from a dropped ticket, and the ticket then outlives the
    // object that gave it.
    web.reset();
    curl.reset();  // aborts the transfer and joins the worker
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_FALSE(called);
}

TEST(WebRequestsTest, WithoutATransportEveryRequestFails) {
    WebRequests web;
    std::optional<WebResult> got;
    WebTicket ticket = web.Get(WebRequest{"http://127.0.0.1/"}, [&](const WebResult& r) { got = r; });
    // The failure is reported through the callback like other answers, by the end of one pump.
    web.Pump(1);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
}

}  // namespace
}  // namespace hs
