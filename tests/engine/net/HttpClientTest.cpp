/*
 * Drives the shared HttpClient against a LocalHttpServer in the same process and checks both what
 * the server received and what the callbacks were told. Post and Get queue a request, FlushSends
 * stands for the end of the frame and lets it leave, and a later Update delivers the outcome.
 * Answer picks the server's reply by path, Record stores an outcome, and PumpUntil runs frames
 * until the awaited callbacks have come. Shutdown is tested last, as it finishes whatever is still
 * pending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalHttpServer.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace {

using testing_support::LocalHttpServer;

// What a callback saw. The tests wait on calls becoming non-zero and later compare it with 1 to
// catch a second delivery.
struct Outcome {
    int calls = 0;
    eng::HttpResult result;
    std::thread::id thread;
};

// The callback holds a reference, so the Outcome must live until the request has finished. It
// writes without a lock, which relies on callbacks running on the thread that calls Update.
eng::HttpClient::Callback Record(Outcome& out) {
    return [&out](const eng::HttpResult& r) {
        ++out.calls;
        out.result = r;
        out.thread = std::this_thread::get_id();
    };
}

// Runs frames (Update) until done() or the real-time limit; generous for sanitizer builds.
bool PumpUntil(const std::function<bool()>& done, double seconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // Callbacks are delivered from Update, so done() is asked straight after it and a result
        // is noticed in the same pass.
        eng::HttpClient::Instance().Update();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The 30 second stall of /silent is far beyond the 0.3 and 1.0 second limits set by the tests that
// use it, so there the client has to give up by itself.
LocalHttpServer::Reply Answer(const LocalHttpServer::Request& r) {
    if (r.target == "/fail") return {500, "broken"};
    if (r.target == "/silent") return {200, "late", 30};
    return {200, "reply:" + r.target};
}

TEST(HttpClient, FormPostLeavesAtEndOfFrameWithFieldsInOrderAndEscaped) {
    LocalHttpServer server(Answer);
    auto& http = eng::HttpClient::Instance();
    http.SetBaseUrl(server.Url());
    Outcome out;
    http.Post("users/login", {{"userId", "a&b=c"}, {"名字", "雪 场"}, {"channel", "1"}}, Record(out));
    // An ordinary update must not send the queued post; that is left to FlushSends.
    http.Update();
    EXPECT_TRUE(server.Received().empty()) << "sent before the end of the frame";
    http.FlushSends();
    EXPECT_EQ(out.calls, 0) << "callback inside the sending frame";

    ASSERT_TRUE(PumpUntil([&] { return out.calls > 0; }));
    ASSERT_EQ(server.Received().size(), 1u);
    const auto got = server.Received()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.target, "/users/login");
    EXPECT_EQ(got.headers.at("content-type"), "application/x-www-form-urlencoded");
    // Names and values are both escaped, as UTF-8 bytes. The & and = inside the first value become
    // %26 and %3D, or they would split it into further fields, and a space becomes %20 rather than
    // a plus sign.
    EXPECT_EQ(got.body, "userId=a%26b%3Dc&%E5%90%8D%E5%AD%97=%E9%9B%AA%20%E5%9C%BA&channel=1");
    EXPECT_TRUE(out.result.success);
    EXPECT_EQ(out.result.status, 200);
    EXPECT_EQ(out.result.body, "reply:/users/login");
    EXPECT_EQ(out.thread, std::this_thread::get_id());
}

TEST(HttpClient, ServerErrorAndGetOutcomes) {
    LocalHttpServer server(Answer);
    auto& http = eng::HttpClient::Instance();
    Outcome failed, fetched;
    http.Post(server.Url("fail"), {}, Record(failed));
    http.Get(server.Url("data?x=1"), Record(fetched));
    http.FlushSends();
    ASSERT_TRUE(PumpUntil([&] { return failed.calls && fetched.calls; }));
    // An answered error is a failure that keeps its status, here 500, whereas a request that got
    // no answer reports status 0.
    EXPECT_FALSE(failed.result.success);
    EXPECT_EQ(failed.result.status, 500);
    EXPECT_FALSE(failed.result.error.empty());
    EXPECT_TRUE(fetched.result.success);
    EXPECT_EQ(fetched.result.body, "reply:/data?x=1");
}

TEST(HttpClient, NoReplyWithinTimeOutFailsExactlyOnce) {
    LocalHttpServer server(Answer);
    auto& http = eng::HttpClient::Instance();
    Outcome out;
    auto start = std::chrono::steady_clock::now();
    http.Post(server.Url("silent"), {{"k", "v"}}, Record(out), 0.3);
    http.FlushSends();
    ASSERT_TRUE(PumpUntil([&] { return out.calls > 0; }));
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound sits a little under the 0.3 second time-out to allow for timing slack. The
    // upper one is loose for slow builds, yet well below the 30 second stall, so the time-out must
    // have ended the wait.
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 10.0);
    // The condition is never met, so this just runs frames for half a second, in which a second
    // callback would show itself.
    PumpUntil([] { return false; }, 0.5);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.result.success);
    EXPECT_EQ(out.result.status, 0);
    EXPECT_FALSE(out.result.error.empty());
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST(HttpClient, SeveralInFlightAndOnePostedFromAnotherThread) {
    LocalHttpServer server(Answer);
    auto& http = eng::HttpClient::Instance();
    Outcome a, b, fromWorker;
    http.Post(server.Url("a"), {}, Record(a));
    http.Post(server.Url("b"), {}, Record(b));
    std::thread worker([&] { http.Post(server.Url("worker"), {{"t", "1"}}, Record(fromWorker)); });
    // Joining first makes sure the worker's post is queued before the flush. Its callback must
    // still arrive on the test's thread, not on the worker's.
    worker.join();
    http.FlushSends();
    ASSERT_TRUE(PumpUntil([&] { return a.calls && b.calls && fromWorker.calls; }));
    EXPECT_EQ(a.result.body, "reply:/a");
    EXPECT_EQ(b.result.body, "reply:/b");
    EXPECT_EQ(fromWorker.result.body, "reply:/worker");
    EXPECT_EQ(fromWorker.thread, std::this_thread::get_id());
}

TEST(HttpClient, WithoutEndpointFailsInALaterFrameWithALogLine) {
    auto& http = eng::HttpClient::Instance();
    eng::Log::SetOutputEnabled(false);
    std::vector<std::string> warnings;
    int token = eng::Log::AddListener([&](const std::string& text, const std::string&, eng::LogLevel level) {
        if (level == eng::LogLevel::Warning) warnings.push_back(text);
    });
    Outcome out;
    http.Post("users/refresh_data", {{"a", "b"}}, Record(out));
    http.FlushSends();
    // The failure needs no network, but it is still held until the next Update, so the caller's
    // code is not re-entered from its own Post or from the flush.
    EXPECT_EQ(out.calls, 0);
    http.Update();
    // The listener refers to the local warnings, so it is removed before the ASSERT below can
    // leave the test early.
    eng::Log::RemoveListener(token);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.result.success);
    EXPECT_EQ(out.result.status, 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("users/refresh_data"), std::string::npos);
}

// Request records and transfers are kept and taken again: each request sends its own body to its own address and
// hears only its own outcome, nothing of the request before it.
TEST(HttpClient, AKeptRequestCarriesNothingOfTheOneBefore) {
    LocalHttpServer server(Answer);
    auto& http = eng::HttpClient::Instance();
    eng::Log::SetOutputEnabled(false);
    Outcome answered, refused, broken, fetched;
    // Flushing after each post, and waiting for the outcome before the next, lets one request
    // finish entirely so that the following one can take over its record.
    auto send = [&](auto post) {
        post();
        http.FlushSends();
    };
    // A body of over 200 bytes goes first, so that any remainder of it would stand out behind the
    // three bytes of c=3 sent later.
    send([&] { http.Post(server.Url("first"), {{"a", std::string(200, 'x')}}, Record(answered)); });
    ASSERT_TRUE(PumpUntil([&] { return answered.calls > 0; }));
    send([&] { http.Post("no/base", {{"b", "2"}}, Record(refused)); });  // relative, and no base set
    ASSERT_TRUE(PumpUntil([&] { return refused.calls > 0; }));
    send([&] { http.Post(server.Url("fail"), {{"c", "3"}}, Record(broken)); });
    ASSERT_TRUE(PumpUntil([&] { return broken.calls > 0; }));
    send([&] { http.Get(server.Url("last"), Record(fetched)); });
    ASSERT_TRUE(PumpUntil([&] { return fetched.calls > 0; }));

    EXPECT_TRUE(answered.result.success);
    EXPECT_FALSE(refused.result.success);
    EXPECT_EQ(refused.result.status, 0);
    EXPECT_TRUE(refused.result.body.empty());
    EXPECT_EQ(broken.result.status, 500);
    EXPECT_EQ(broken.result.body, "broken");
    EXPECT_TRUE(fetched.result.success);
    EXPECT_EQ(fetched.result.status, 200);
    EXPECT_EQ(fetched.result.body, "reply:/last");
    EXPECT_TRUE(fetched.result.error.empty());
    const auto received = server.Received();
    // Three and not four, because the refused request never reached the server. Index 1 is
    // therefore /fail and index 2 is /last.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].target, "/fail");
    EXPECT_EQ(received[1].body, "c=3");
    EXPECT_EQ(received[2].method, "GET");
    EXPECT_TRUE(received[2].body.empty());
    PumpUntil([] { return false; }, 0.3);
    for (const Outcome* o : {&answered, &refused, &broken, &fetched}) EXPECT_EQ(o->calls, 1);
}

TEST(HttpClient, ShutdownDeliversRequestsStillQueuedOrInFlight) {
    LocalHttpServer server(Answer);
    auto& http = eng::HttpClient::Instance();
    Outcome sent, abandoned;
    http.Post(server.Url("last"), {{"k", "v"}}, Record(sent));
    http.Post(server.Url("silent"), {}, Record(abandoned));
    // Nothing has been flushed, so Shutdown has to send both requests itself. Within its one
    // second /last is answered, while /silent is given up and reported as failed; both callbacks
    // have run by the time it returns.
    http.Shutdown(1.0);
    EXPECT_EQ(sent.calls, 1);
    EXPECT_TRUE(sent.result.success);
    EXPECT_EQ(abandoned.calls, 1);
    EXPECT_FALSE(abandoned.result.success);
    EXPECT_EQ(http.InFlight(), 0u);
}

}  // namespace
