/*
 * Checks how exceptions in the game become error reports at the back end, using a real HTTP server
 * on the loopback address. The fixture connects the HTTP client to the engine's frames and starts
 * the reporter. A test then calls Serve to choose the reply status, logs or throws something, runs
 * frames with Play, and reads the forms the server kept. Serve has to come before the exception,
 * and Play before reading the forms, because posts leave and replies arrive as frames run. The
 * last tests check the report text and the rate limiter directly, with no server.
 */
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/util/LogCapture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/HttpClient.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/net/HttpUtil.h"
#include "game/services/ApmAgentMgr.h"
#include "game/services/ErrReportText.h"
#include "game/services/ReportLimiter.h"
#include "game/state/handlers/UserDataHandler.h"
#include "services/ServicesTestSupport.h"

namespace {

using game::ApmAgentMgr;
using game::ErrReportText;

// The back end's error endpoint: keeps every form it is posted, answers with `status`.
class ReportServer {
public:
    // The handler and the thread both hold `this`, so the object must stay where it was built.
    explicit ReportServer(int status) {
        server_.Post(".*", [this, status](const httplib::Request& req, httplib::Response& res) {
            {
                // The handler runs on one of the server's threads while the test reads the list
                // from its own, so both sides take this lock.
                std::lock_guard<std::mutex> lock(mutex_);
                forms_.push_back({req.path, req.get_param_value("userId"), req.get_param_value("deviceMsg"),
                                  req.get_param_value("errMsg")});
            }
            res.status = status;
            res.set_content(R"({"code":0,"msg":"ok","data":{}})", "application/json");
        });
        // Each connection carries one request and is then closed, so no server thread is left tied
        // to an idle connection.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port, so test runs side by side don't collide. The port is known
        // before the thread starts, which makes Base() usable as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening has begun is not seen and the join below would wait for ever.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ReportServer() {
        // Stopping makes the listening call return, which lets the join finish. The join must come
        // before the members go, since the handler still uses the mutex and the list.
        server_.stop();
        thread_.join();
    }
    struct Form {
        std::string path, userId, deviceMsg, errMsg;
    };
    // Returns a copy made under the lock, so a test can look through it while further posts
    // arrive.
    std::vector<Form> Forms() {
        std::lock_guard<std::mutex> lock(mutex_);
        return forms_;
    }
    // Ends with a slash because the endpoint's path is appended to it, giving
    // "/api/users/report_err".
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/"; }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::vector<Form> forms_;
    int port_ = 0;
    std::thread thread_;
};

// Throws from its Update while `throwing` is set; the engine's guard logs it at exception level.
struct Thrower : eng::Component {
    // Static, so a test can switch it without holding the component. It also outlives the test,
    // which is why TearDown resets it.
    static inline bool throwing = false;
    void Update() override {
        if (throwing) throw std::out_of_range("slot 7");
    }
};

class ReporterTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        eng::GameObject* host = eng::GameObject::Create("MainMgr");
        game::HttpUtil::Init(*host);
        // Together the two hooks drive the client: replies are handled at the start of a frame,
        // and requests made during the frame go out at its end.
        eng::Engine::AddHook(eng::FramePhase::Input, [] { eng::HttpClient::Instance().Update(); });
        eng::Engine::AddHook(eng::FramePhase::EndOfFrame, [] { eng::HttpClient::Instance().FlushSends(); });
        ApmAgentMgr::Init();
    }
    void TearDown() override {
        // Comes first, so a test that stopped early at a failed assertion does not leave
        // components throwing during the teardown or in the next test.
        Thrower::throwing = false;
        ServicesTest::TearDown();
    }

    void Serve(int status) {
        server_ = std::make_unique<ReportServer>(status);
        game::UrlConfig::SetBaseUrl(server_->Base());
    }

    // Frames of 1/45 s for `seconds` of game time, then waits (real time) for the posts to be answered.
    void Play(float seconds) {
        // Ten seconds make about 450 frames. The sum is a float, so the number may be off by one.
        for (float t = 0; t < seconds; t += eng::Engine::kHeadlessStep) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        Settle();
    }
    void Settle() {
        // Gives up after 200 rounds of 5 ms, about a second, so a reply that never comes fails the
        // test's own checks and does not hang the run.
        for (int i = 0; i < 200 && eng::HttpClient::Instance().InFlight() > 0; ++i) {
            eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more frame, so that anything the last reply left to do gets its turn.
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    }

    std::unique_ptr<ReportServer> server_;
};

TEST_F(ReporterTest, AnExceptionInOneUpdateIsPostedOnceWithItsTypeAndTheUsersId) {
    Serve(200);
    eng::GameObject::Create("Spinner")->AddComponent<Thrower>();
    // Set for a single frame, so exactly one exception is thrown and the one form can't be the
    // result of holding others back.
    Thrower::throwing = true;
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    Thrower::throwing = false;
    Play(1);

    const auto forms = server_->Forms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].path, "/api/users/report_err");
    EXPECT_EQ(forms[0].userId, game::UserDataHandler::Instance().GetUserId());
    EXPECT_EQ(forms[0].deviceMsg, eng::DeviceInfo::Name());
    // Just the start is compared, as the stack that follows the type differs from build to build.
    EXPECT_EQ(forms[0].errMsg.rfind("std::out_of_range\n", 0), 0u) << forms[0].errMsg;
    EXPECT_GT(forms[0].errMsg.size(), std::string("std::out_of_range\n").size()) << "with a stack";
}

TEST_F(ReporterTest, AnExceptionEveryFrameIsPostedOnceAndTheRestAreCounted) {
    Serve(200);
    testutil::LogCapture log;
    eng::GameObject::Create("Spinner")->AddComponent<Thrower>();
    Thrower::throwing = true;
    Play(10);
    Thrower::throwing = false;
    EXPECT_EQ(server_->Forms().size(), 1u);
    Play(ApmAgentMgr::kSuppressedLogSeconds + 1);  // the count held back is logged without a further line

    EXPECT_EQ(server_->Forms().size(), 1u);
    const int thrown = log.Count(eng::LogLevel::Exception);
    // 450 frames are expected, less one for the rounding of the frame times.
    EXPECT_GE(thrown, 449);
    int counted = 0;
    int countLines = 0;
    for (const auto& line : log.lines) {
        if (line.text.rfind("exception reports suppressed: ", 0) != 0) continue;
        // The prefix is 30 characters long, so the number starts at index 30.
        counted += std::stoi(line.text.substr(30));
        ++countLines;
    }
    // Nothing may go missing: one exception was posted, and the counts of the others add up to the
    // rest, so 450 thrown means 449 counted.
    EXPECT_EQ(counted, thrown - 1);
    EXPECT_LE(countLines, 3) << "a count every 10 s at most";
}

TEST_F(ReporterTest, ALineLoggedOnAWorkerThreadIsPostedFromTheMainThread) {
    Serve(200);
    std::thread worker([] { eng::Log::Exception("LiftCableException: cable snapped", "Lift:Run () (at /x/Assets/Lift.cpp:9)"); });
    // After the join the line has surely been logged, so the empty list below means the post is
    // waiting for a frame.
    worker.join();
    EXPECT_TRUE(server_->Forms().empty()) << "nothing is posted off the main thread";
    Play(0.5f);
    const auto forms = server_->Forms();
    ASSERT_EQ(forms.size(), 1u);
    // The text after the type, "cable snapped", is left out. The colon in "Lift:Run" becomes a
    // dot, and the path is cut back to "/Assets".
    EXPECT_EQ(forms[0].errMsg, "LiftCableException\nLift.Run () (at /Assets/Lift.cpp:9)\n");
}

TEST_F(ReporterTest, AFailingPostIsLoggedAndNotReported) {
    Serve(500);
    testutil::LogCapture log;
    eng::Log::Exception("ParkException: closed", "frame one");
    Play(0.5f);
    // The extra two seconds give a retry, or a report about the failed post, time to show up.
    Play(2);
    EXPECT_EQ(server_->Forms().size(), 1u);
    EXPECT_TRUE(log.Contains("fail, code is 500")) << "the reply is logged";
    // The one line at exception level is the test's own. A failed post logged at that level would
    // be reported in turn and could feed itself for ever.
    EXPECT_EQ(log.Count(eng::LogLevel::Exception), 1);
}

TEST_F(ReporterTest, OtherLevelsAreNotReported) {
    Serve(200);
    // The texts look like exceptions on purpose: it is the level that decides, not the wording.
    eng::Log::Error("std::out_of_range: x");
    eng::Log::Warning("FooException: y");
    eng::Log::Info("z");
    Play(0.5f);
    EXPECT_TRUE(server_->Forms().empty());
}

TEST_F(ReporterTest, WhatEndsTheProgramIsPostedBeforeItEnds) {
    // The dying copy is a fresh run of this program (a fork of this one, with the server's threads running, can
    // hang on a lock one of them held). It posts to this process's server, whose address it finds in its
    // environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* kParentServer = "SNOWFIELD_REPORT_TEST_SERVER";
    // The fresh copy runs this test from the top and finds the variable already set, so it starts
    // no server and posts to the parent's.
    if (const char* parent = std::getenv(kParentServer)) {
        game::UrlConfig::SetBaseUrl(parent);
    } else {
        Serve(200);
        ::setenv(kParentServer, server_->Base().c_str(), 1);
    }
    EXPECT_DEATH(
        {
            try {
                throw std::logic_error("rink melted");
            } catch (...) {
                // Called inside the handler, while the exception is still the current one, so that
                // its type can be found as the program ends.
                std::terminate();
            }
        },
        "");
    ::unsetenv(kParentServer);
    ASSERT_NE(server_, nullptr);
    // Waits up to two seconds, since the server's thread may store the form slightly after the
    // other process has ended.
    for (int i = 0; i < 200 && server_->Forms().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto forms = server_->Forms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].errMsg.rfind("std::logic_error\n", 0), 0u) << forms[0].errMsg;
}

// A prefix such as "Spinner.Update: " is skipped to find the type behind it. With a leading blank
// or no type at all, the fallback name is used, so a report always has a first line.
TEST(ErrReportTextTest, NamesComeFromTheGuardsTypeOrTheLeadingTypeOrTheFallback) {
    const std::pair<const char*, const char*> cases[] = {
        {"Spinner.Update: std::out_of_range: slot 7", "std::out_of_range"},
        {"completion: eng::MissingReference: object is gone", "eng::MissingReference"},
        {"NullReferenceException: Object reference not set", "NullReferenceException"},
        {"  IndexException: leading blank", ErrReportText::kFallbackName},
        {"no type here", ErrReportText::kFallbackName},
        {"Spinner.Update: unknown exception", ErrReportText::kFallbackName},
        {"", ErrReportText::kFallbackName},
    };
    for (const auto& [message, name] : cases) EXPECT_EQ(ErrReportText::ReportName(message), name) << message;
}

// Each kept line is trimmed and ends in a newline. Blank lines and frames from collections,
// enumerators and constructors are dropped. Every colon becomes a dot, so "game::Park" turns into
// "game..Park", and a path is cut to its assets folder, in whichever case it is written, or to its
// file name.
TEST(ErrReportTextTest, StacksAreCleanedLineByLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Spinner:Update () (at /src/snow/Assets/Spinner.cpp:42)", "Spinner.Update () (at /Assets/Spinner.cpp:42)\n"},
        {"  Lift:Run (Int32 n) (at C:/game/assets/Lift.cpp:7)  ", "Lift.Run (Int32 n) (at /assets/Lift.cpp:7)\n"},
        {"a:b\n\n   \nSystem.Collections.Generic.List:Add ()\nc", "a.b\nc\n"},
        {"ShimEnumerator:MoveNext ()\nFoo..ctor ()\nBar:Baz ()", "Bar.Baz ()\n"},
        {"at game::Park::Tick()  /home/someone/snowfield/build/snowfield", "at game..Park..Tick()  snowfield\n"},
        {"at ./build/snowfield(+0x6056c6) [0x5627]", "at snowfield(+0x6056c6) [0x5627]\n"},
        {"Rink:Melt () (at rink/Assets/Rink.cpp:3)", "Rink.Melt () (at /Assets/Rink.cpp:3)\n"},
        {"", ""},
    };
    for (const auto& [stack, cleaned] : cases) EXPECT_EQ(ErrReportText::CleanStack(stack), cleaned) << stack;
}

TEST(ErrReportTextTest, AMegabyteMessageIsCutToEightKilobytesWithoutSplittingACharacter) {
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(ErrReportText::ReportName(huge + ": text"), ErrReportText::kFallbackName);
    const std::string cleaned = ErrReportText::CleanStack(huge + "\n" + huge);
    // Cleaning does not shorten: both lines keep their 1,048,576 characters and gain a newline
    // each. The cut is made later, in ErrMsg.
    EXPECT_EQ(cleaned.size(), 2 * huge.size() + 2);
    EXPECT_EQ(ErrReportText::ErrMsg("E", cleaned).size(), ErrReportText::kMaxErrMsgBytes);
    std::string wide;
    while (wide.size() < ErrReportText::kMaxErrMsgBytes + 10) wide += "雪";
    const std::string cut = ErrReportText::ErrMsg("E", wide);
    EXPECT_LE(cut.size(), ErrReportText::kMaxErrMsgBytes);
    // The name "E" and its newline take 2 bytes and each character takes 3 in UTF-8, so a cut
    // inside a character would leave a remainder of 1 or 2.
    EXPECT_EQ((cut.size() - 2) % 3, 0u) << "whole characters only";
}

}  // namespace

namespace {

TEST(ReportLimiterTest, TheSameReportWaitsAMinuteAndAMinuteHoldsTenPosts) {
    game::ReportLimiter limiter;
    struct Step {
        std::string key;
        double at;
        bool allowed;
    };
    std::vector<Step> steps = {
        {"a", 0, true}, {"a", 59.9, false}, {"a", 60, true},  // the same report once a minute
    };
    // These nine and the post at 60 s fill the window of ten. The post at 0 s is already more than
    // a minute old and no longer counts.
    for (int i = 0; i < 9; ++i) steps.push_back({"k" + std::to_string(i), 61, true});
    steps.push_back({"b", 61, false});   // the tenth post of the minute was the last
    // This also shows that a refused report does not start its own minute: "b" was turned down at
    // 61 s, just 59 s earlier, and is allowed now.
    steps.push_back({"b", 120, true});   // the posts at 60 s have left the window
    for (const Step& s : steps) EXPECT_EQ(limiter.Allow(s.key, s.at), s.allowed) << s.key << " at " << s.at;
    // The two refusals are "a" at 59.9 s and "b" at 61 s. Taking the count resets it, so the next
    // call gives 0 and nothing is counted twice.
    EXPECT_EQ(limiter.TakeSuppressed(), 2);
    EXPECT_EQ(limiter.TakeSuppressed(), 0);
}

}  // namespace
