/*
 * Tests the game's HTTP layer against a real server on the loopback address, which runs in a
 * thread of its own. A test posts through HttpMgr to the transport that HttpUtil::Init puts on the
 * host object, and the engine's HttpClient carries the transfer. The fixture hooks that client
 * into the frame loop, so requests leave and replies arrive only while frames run, which is why
 * tests wait with RunUntil. Callbacks note the outcome in a Heard, and the server keeps the
 * request bodies. BuildUrl and WebRequestResult are tested at the end without server or engine.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "core/util/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "game/core/net/HttpMgr.h"
#include "game/core/net/HttpNoResponseData.h"

namespace {

using game::BaseResult;
using game::HttpNoResponseData;

// Answers every POST with the reply set for its path; "/silent" answers only when the server stops.
class BackEnd {
public:
    struct Reply {
        int status;
        std::string body;
    };

    BackEnd() {
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // A unique_lock, because the wait below has to release the mutex; other requests
                // and Bodies can go on while a silent one is held.
                std::unique_lock<std::mutex> lock(mutex_);
                bodies_.push_back(req.body);
                if (req.path == "/silent") {
                    stopped_.wait(lock, [this] { return stopping_; });
                    return;
                }
            }
            // Throws for a path that was never Set, so a test must give each path it posts to a
            // reply, except "/silent", which has returned above.
            const Reply& reply = replies_.at(req.path);
            res.status = reply.status;
            res.set_content(reply.body, "application/json");
        });
        server_.set_keep_alive_max_count(1);  // close after each reply, so stopping never waits on idle links
        // Binding is done before the thread starts, so the port is known and Url can be used as
        // soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // Waiting "/silent" handlers are woken first, then the server is stopped and its thread
    // joined. In another order the join could wait for a handler that nobody wakes.
    ~BackEnd() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex, so that a handler which has just found it false cannot miss the
            // notification before it starts to wait.
            stopping_ = true;
        }
        stopped_.notify_all();
        server_.stop();
        thread_.join();
    }

    // To be called before the first post, since the server's threads read replies_ without taking
    // the mutex.
    void Set(const std::string& path, Reply reply) { replies_[path] = std::move(reply); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy made under the mutex, as server threads may still be adding bodies.
    std::vector<std::string> Bodies() {
        std::lock_guard<std::mutex> lock(mutex_);
        return bodies_;
    }

private:
    httplib::Server server_;
    std::map<std::string, Reply> replies_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<std::string> bodies_;
};

// What reached the caller, and in which frame.
struct Heard {
    // Counts success and fail together, so a request answered both ways shows up as 2.
    int calls = 0;
    int frame = -1;
    std::optional<BaseResult<HttpNoResponseData>> result;
    int failCode = 0;
    std::string failMsg;
};

// A headless engine with the start-up object carrying the transport.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Turns off the output only; the LogCapture objects in the tests still receive the lines.
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        // As the app plugs the client into the frame loop.
        eng::Engine::AddHook(eng::FramePhase::Input, [] { eng::HttpClient::Instance().Update(); });
        eng::Engine::AddHook(eng::FramePhase::EndOfFrame, [] { eng::HttpClient::Instance().FlushSends(); });
        host = eng::GameObject::Create("MainMgr");
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    static int Frame() { return eng::Time::frameCount; }
    static void RunFrame() { eng::Engine::RunFrame(eng::Engine::kHeadlessStep); }
    // Posts from inside the next frame, as game code does; returns that frame.
    static int PostInFrame(const std::function<void()>& post) {
        int token = eng::Engine::AddHook(eng::FramePhase::UI, post);
        RunFrame();
        // Without this the post would be made again in every following frame.
        eng::Engine::RemoveHook(token);
        return Frame();
    }
    // The limit is in real time, because the server answers in real time while each frame advances
    // the engine by a fixed step. The condition is tested after each frame. With one that never
    // holds, the call simply lets frames pass, which gives an unwanted second callback time to
    // appear.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            RunFrame();
            if (done()) return true;
            // Gives the server's thread time to work instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    eng::GameObject* host = nullptr;
};

// The callbacks refer to the caller's Heard, which must stay in place until the last of them can
// have run. They also make any test fail in which error is called.
game::WebCallBack<HttpNoResponseData> Listen(Heard& heard) {
    game::WebCallBack<HttpNoResponseData> callback;
    callback.sucess = [&](const BaseResult<HttpNoResponseData>& r) {
        ++heard.calls;
        heard.frame = eng::Time::frameCount;
        heard.result = r;
    };
    callback.fail = [&](int code, const std::string& msg) {
        ++heard.calls;
        heard.frame = eng::Time::frameCount;
        heard.failCode = code;
        heard.failMsg = msg;
    };
    callback.error = [&](int, const std::string&) { ADD_FAILURE() << "error is never called"; };
    return callback;
}

TEST_F(HttpTest, RepliesReachTheCallerOnceInALaterFrame) {
    struct Case {
        const char* path;
        BackEnd::Reply reply;
        bool success;
        int code;  // the reply's code on success, the fail code otherwise
        const char* failMsg;
    };
    // Success depends on the HTTP status and on a body that can be decoded, not on the code inside
    // it: a 200 carrying code 401 succeeds, while a 500 carrying code 0 fails.
    const Case cases[] = {
        {"/refused", {200, R"({"code":401,"msg":"no"})"}, true, 401, ""},
        {"/accepted", {200, R"({"code":0,"msg":"ok","data":{}})"}, true, 0, ""},
        {"/empty", {200, ""}, false, -1, "Request result is null"},
        {"/garbled", {200, "<html>"}, false, -1, "Request result is null"},
        {"/broken", {500, R"({"code":0,"msg":"ok"})"}, false, 500, "HTTP 500"},
    };
    BackEnd backEnd;
    for (const Case& c : cases) backEnd.Set(c.path, c.reply);
    game::HttpUtil::Init(*host);
    testutil::LogCapture log;

    // Sized once and never grown, since the callbacks hold references to the elements.
    std::vector<Heard> heard(std::size(cases));
    int postFrame = PostInFrame([&] {
        for (size_t i = 0; i < std::size(cases); ++i)
            game::HttpMgr::Instance().Post(backEnd.Url(cases[i].path), {{"userId", "7&8"}, {"channel", "1"}},
                                           Listen(heard[i]));
    });
    ASSERT_TRUE(RunUntil([&] {
        for (const Heard& h : heard)
            if (!h.calls) return false;
        return true;
    }));
    // Runs on for a moment after all have answered, so that a repeated callback would be counted.
    RunUntil([] { return false; }, 0.2);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Heard& h = heard[i];
        SCOPED_TRACE(c.path);
        EXPECT_EQ(h.calls, 1);
        EXPECT_GT(h.frame, postFrame);
        ASSERT_EQ(h.result.has_value(), c.success);
        if (c.success) {
            EXPECT_EQ(h.result->code, c.code);
            // Only the "/accepted" reply has a data object; "/refused" succeeds with a null
            // pointer.
            EXPECT_EQ(h.result->data != nullptr, std::string(c.path) == "/accepted");
        } else {
            EXPECT_EQ(h.failCode, c.code);
            EXPECT_EQ(h.failMsg, c.failMsg);
        }
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1) << "only the garbled reply is a decoding error";
    EXPECT_TRUE(log.Contains("Request fail, url=" + backEnd.Url("/broken") + ", error=HTTP 500"));
    EXPECT_TRUE(log.Contains(R"(Request success, Response={"code":401,"msg":"no"})"));
    ASSERT_EQ(backEnd.Bodies().size(), std::size(cases));
    // The ampersand in the value has to be sent as %26, or it would read as the start of another
    // field. The posts carry the same fields, so the order in which they reach the server does not
    // matter.
    for (const std::string& body : backEnd.Bodies()) EXPECT_EQ(body, "userId=7%268&channel=1");
}

// Notes how many transfers the engine client runs when the frame's LateUpdate comes.
class InFlightProbe : public eng::Component {
public:
    void LateUpdate() override { seen = eng::HttpClient::Instance().InFlight(); }
    // Starts at a value other than 0, so the test also fails if LateUpdate never runs.
    size_t seen = 99;
};

TEST_F(HttpTest, NothingLeavesBeforeTheEndOfTheFrame) {
    BackEnd backEnd;
    backEnd.Set("/login", {200, R"({"code":0})"});
    game::HttpUtil::Init(*host);
    auto* probe = host->AddComponent<InFlightProbe>();
    Heard heard;
    // The probe looks in the very frame of the post and must find no transfer yet, as sending is
    // left to the hook at the end of the frame.
    PostInFrame([&] { game::HttpMgr::Instance().Post(backEnd.Url("/login"), {}, Listen(heard)); });
    EXPECT_EQ(probe->seen, 0u) << "sent before the end of the frame";
    EXPECT_EQ(heard.calls, 0);
    ASSERT_TRUE(RunUntil([&] { return heard.calls > 0; }));
    EXPECT_TRUE(heard.result);
}

TEST_F(HttpTest, NoAnswerWithinFiveSecondsFailsOnce) {
    BackEnd backEnd;
    game::HttpUtil::Init(*host);
    testutil::LogCapture log;
    Heard heard;
    auto start = std::chrono::steady_clock::now();
    // This path needs no reply Set, because the server holds the request until it stops.
    game::HttpMgr::Instance().Post(backEnd.Url("/silent"), {}, Listen(heard));
    ASSERT_TRUE(RunUntil([&] { return heard.calls > 0; }));
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(heard.calls, 1);
    EXPECT_FALSE(heard.result);
    EXPECT_EQ(heard.failCode, 0) << "no reply, no status";
    EXPECT_FALSE(heard.failMsg.empty());
    // Half a second of slack below the five allows for timer tolerance; the upper bound is the 30
    // seconds of RunUntil.
    EXPECT_GE(waited, 4.5);
    // The client has let go of the transfer although the server is still holding the request.
    EXPECT_EQ(eng::HttpClient::Instance().InFlight(), 0u);
}

TEST_F(HttpTest, InitOnceAndPostBeforeInitFailsInALaterFrame) {
    testutil::LogCapture log;
    Heard early;
    game::HttpMgr::Instance().Post("http://127.0.0.1:1/users/login", {}, Listen(early));
    // Even a failure known at once is not reported from within Post; the caller hears of it in the
    // next frame.
    EXPECT_EQ(early.calls, 0);
    RunFrame();
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(early.failCode, 0);
    EXPECT_TRUE(log.Contains("HttpUtil not initialised"));
    EXPECT_EQ(eng::HttpClient::Instance().InFlight(), 0u);

    game::HttpUtil::Init(*host);
    // The second call leaves the existing transport alone and logs that, so the component count
    // below stays at two.
    game::HttpUtil::Init(*host);
    EXPECT_EQ(host->GetComponents().size(), 2u) << "transform and one transport";
    EXPECT_TRUE(log.Contains("instance not null, don't need init"));
}

// The transport keeps its request records and reuses them: a post made from the last one's callback sends its own
// url and fields (fewer and shorter than the last), and each caller hears once, its own reply.
TEST_F(HttpTest, APostFromACallbackSendsItsOwnFieldsAndIsHeardOnce) {
    BackEnd backEnd;
    backEnd.Set("/first", {200, R"({"code":1})"});
    backEnd.Set("/second", {200, R"({"code":2})"});
    game::HttpUtil::Init(*host);
    Heard first, second;
    game::WebCallBack<HttpNoResponseData> onFirst = Listen(first);
    // Keeps the recording callback before it is replaced. Calling onFirst.sucess from its own
    // replacement would recurse without end.
    const auto heardFirst = onFirst.sucess;
    onFirst.sucess = [&, heardFirst](const BaseResult<HttpNoResponseData>& r) {
        heardFirst(r);
        game::HttpMgr::Instance().Post(backEnd.Url("/second"), {{"b", "2"}}, Listen(second));
    };
    PostInFrame([&] {
        game::HttpMgr::Instance().Post(backEnd.Url("/first"), {{"a", "a long value of the first post"}, {"c", "3"}},
                                       onFirst);
    });
    ASSERT_TRUE(RunUntil([&] { return second.calls > 0; }));
    RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    ASSERT_TRUE(first.result && second.result);
    EXPECT_EQ(first.result->code, 1);
    EXPECT_EQ(second.result->code, 2);
    // The second body holds nothing but its one field, so neither "a" nor "c" of the record just
    // used has leaked into it.
    EXPECT_EQ(backEnd.Bodies(), (std::vector<std::string>{"a=a%20long%20value%20of%20the%20first%20post&c=3", "b=2"}));
}

// Posts one after another reuse one kept record: as the fields shrink and grow again each post sends exactly its
// own, with nothing left over from a longer or an earlier one.
TEST_F(HttpTest, AReusedRecordSendsExactlyTheFieldsOfEachPost) {
    BackEnd backEnd;
    backEnd.Set("/report", {200, R"({"code":1})"});
    game::HttpUtil::Init(*host);
    // Three fields, then one, then four: the second post would reveal leftovers of the first, and
    // the third needs more entries than either before it.
    const eng::FormFields posts[] = {
        {{"exp", "12"}, {"device", "a value longer than a short text keeps in place"}, {"coin", "7"}},
        {{"userId", "u1"}},
        {{"exp", "13"}, {"device", "d"}, {"coin", "8"}, {"zone", "10001"}},
    };
    for (const eng::FormFields& fields : posts) {
        Heard heard;
        PostInFrame([&] { game::HttpMgr::Instance().Post(backEnd.Url("/report"), fields, Listen(heard)); });
        // Waiting for the reply before the next round means the posts never overlap, so the record
        // is free to be used again.
        ASSERT_TRUE(RunUntil([&] { return heard.calls > 0; }));
        EXPECT_EQ(heard.calls, 1);
    }
    EXPECT_EQ(backEnd.Bodies(),
              (std::vector<std::string>{
                  "exp=12&device=a%20value%20longer%20than%20a%20short%20text%20keeps%20in%20place&coin=7", "userId=u1",
                  "exp=13&device=d&coin=8&zone=10001"}));
}

// A transport destroyed while its request waits for the reply tells nobody; a request of the next transport,
// made before that late reply comes, hears only its own.
TEST_F(HttpTest, ARequestOfADestroyedTransportIsNeverHeardAndTroublesNoLaterOne) {
    BackEnd backEnd;
    backEnd.Set("/late", {200, R"({"code":1})"});
    backEnd.Set("/next", {200, R"({"code":2})"});
    game::HttpUtil::Init(*host);
    Heard late, next;
    // Posted inside a frame, so that the end of that frame sends it and exactly one transfer is
    // under way when the transport is destroyed.
    PostInFrame([&] { game::HttpMgr::Instance().Post(backEnd.Url("/late"), {}, Listen(late)); });
    ASSERT_EQ(eng::HttpClient::Instance().InFlight(), 1u);
    // Immediate, because the next Init has to find no transport: while one exists, it declines to
    // add another. The host pointer must not be used after this, so a new object carries the next
    // transport.
    eng::Object::DestroyImmediate(host);
    ASSERT_EQ(game::HttpUtil::Instance(), nullptr);
    game::HttpUtil::Init(*eng::GameObject::Create("MainMgr"));
    game::HttpMgr::Instance().Post(backEnd.Url("/next"), {}, Listen(next));
    // Also waits until no transfer is left, so the late reply has been dealt with before the test
    // checks that nobody heard it.
    ASSERT_TRUE(RunUntil([&] { return next.calls > 0 && eng::HttpClient::Instance().InFlight() == 0; }));
    RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(late.calls, 0);
    EXPECT_EQ(next.calls, 1);
    ASSERT_TRUE(next.result);
    EXPECT_EQ(next.result->code, 2);
}

TEST(HttpUtil, BuildUrl) {
    const eng::FormFields pairs = {{"a&b", "c=d"}, {"e", "f"}};
    // A null list leaves the address as it is. Otherwise the first pair is joined with a question
    // mark, or with an ampersand if the address already has a query, and both names and values are
    // encoded.
    EXPECT_EQ(game::HttpUtil::BuildUrl("http://h/p", nullptr), "http://h/p");
    EXPECT_EQ(game::HttpUtil::BuildUrl("http://h/p", &pairs), "http://h/p?a%26b=c%3Dd&e=f");
    EXPECT_EQ(game::HttpUtil::BuildUrl("http://h/p?x=1", &pairs), "http://h/p?x=1&a%26b=c%3Dd&e=f");
}

TEST(WebRequestResult, KeepsItsLastOutcome) {
    testutil::LogCapture log;
    std::string content;
    // No fail callback is given, so OnFail below has to cope with a null one.
    game::WebRequestResult result([&](const std::string& c) { content = c; }, nullptr);
    result.OnSuccess("{}");
    EXPECT_EQ(content, "{}");
    EXPECT_EQ(result.ToString(), "{Done=True, Success=True, Content={}, HttpCode=200, ErrMsg=}");
    // The later outcome replaces the earlier one completely: the content "{}" is gone and the code
    // changes from 200 to 404.
    result.OnFail(404, "HTTP 404");
    EXPECT_EQ(result.ToString(), "{Done=True, Success=False, Content=, HttpCode=404, ErrMsg=HTTP 404}");
}

}  // namespace
