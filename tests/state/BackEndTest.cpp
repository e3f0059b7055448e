#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "game/core/net/HttpUtil.h"
#include "engine/net/UrlEncoding.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/UrlConfig.h"
#include "game/state/handlers/EngineFormPoster.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "tests/state/StateTestSupport.h"

namespace {

using namespace game;
using state_test::StateTest;

// A back end on 127.0.0.1 that answers every post with {"code":0} and keeps path and body in arrival order.
class LocalBackEnd {
public:
    struct Received {
        std::string path;
        std::string body;
    };

    LocalBackEnd() {
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            received_.push_back({req.path, req.body});
            res.set_content("{\"code\":0,\"msg\":\"ok\",\"data\":null}", "application/json");
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LocalBackEnd() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<Received> Take() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Received> received_;
};

class BackEndTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        game::HttpUtil::Init(*eng::GameObject::Create("HttpHost"));
        MainDataHandler::Instance().SetPoster(std::make_shared<EngineFormPoster>());
        token_ = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel) {
            std::lock_guard lock(logMutex_);
            logs_.push_back(text);
        });
    }
    void TearDown() override {
        eng::Log::RemoveListener(token_);
        StateTest::TearDown();
    }

    // Frames until `done` holds or five seconds of real time have gone by.
    template <class Pred>
    bool PumpUntil(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // A frame without game time: posts leave at its end, and no timer moves.
            eng::Engine::RunFrame(0);
            eng::HttpClient::Instance().FlushSends();
            eng::HttpClient::Instance().Update();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    size_t CountLogs(const std::string& text) {
        std::lock_guard lock(logMutex_);
        return std::count(logs_.begin(), logs_.end(), text);
    }

    int token_ = 0;
    std::mutex logMutex_;
    std::vector<std::string> logs_;
};

TEST_F(BackEndTest, TheLoginAndTheReportsArriveAsFormPostsInTheirOrder) {
    LocalBackEnd backEnd;
    UrlConfig::SetBaseUrl(backEnd.Url());
    UrlConfig::SetOldBaseUrl(backEnd.Url() + "old/");
    Start();
    ASSERT_TRUE(PumpUntil([&] { return CountLogs("user -> 登录成功") == 1; }));
    std::string login = eng::UrlEncoding::Form({{"userId", UserDataHandler::Instance().GetUserId()},
                                                {"channel", GameConfig::channel},
                                                {"version", GameConfig::version}});
    ASSERT_EQ(backEnd.Take().size(), 1u);
    EXPECT_EQ(backEnd.Take()[0].path, "/users/login");
    EXPECT_EQ(backEnd.Take()[0].body, login);

    for (int tick = 1; tick <= 5; ++tick) {
        RunReportPeriod();
        ASSERT_TRUE(PumpUntil([&] { return CountLogs("刷新数据成功") == static_cast<size_t>(tick); })) << tick;
    }
    ASSERT_TRUE(PumpUntil([&] { return CountLogs("刷新旧服务器数据成功") == 1; }));
    auto received = backEnd.Take();
    ASSERT_EQ(received.size(), 7u);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(received[i].path, "/users/refresh_data") << i;
    // The fifth report's two posts leave in the same frame, so the server may see them in either order.
    std::set<std::string> fifth{received[5].path, received[6].path};
    EXPECT_EQ(fifth, (std::set<std::string>{"/users/refresh_data", "/old/2016-08-15/proxy/rimehold/refresh_data/"}));
    EXPECT_EQ(received[6].body, received[5].body);
    EXPECT_EQ(received[1].body, eng::UrlEncoding::Form(MainDataHandler::Instance().BuildReportFields()));
    EXPECT_EQ(received[1].body.rfind("exp=10&coin=0&unlockedZone=10000%7C&", 0), 0u);
}

// The report's fields, the transport's request records and the reply relays are kept and refilled: each report
// carries the park as it is when it leaves, nothing left over from the one before, and each is answered once.
TEST_F(BackEndTest, EachReportCarriesTheParkAsItIsThenAndNothingOfTheLastOne) {
    LocalBackEnd backEnd;
    UrlConfig::SetBaseUrl(backEnd.Url());
    Start();
    ASSERT_TRUE(PumpUntil([&] { return CountLogs("user -> 登录成功") == 1; }));
    RunReportPeriod();
    ASSERT_TRUE(PumpUntil([&] { return CountLogs("刷新数据成功") == 1; }));
    const std::string first = eng::UrlEncoding::Form(MainDataHandler::Instance().BuildReportFields());

    ItemDataHandler::Instance().GainItem(BigNumItemData::COIN, 123456789);
    ItemDataHandler::Instance().GainItem(BigNumItemData::EXP, 12345);
    RunReportPeriod();
    ASSERT_TRUE(PumpUntil([&] { return CountLogs("刷新数据成功") == 2; }));
    const std::string second = eng::UrlEncoding::Form(MainDataHandler::Instance().BuildReportFields());

    auto received = backEnd.Take();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].body, first);
    EXPECT_EQ(received[2].body, second);
    EXPECT_EQ(received[1].body.rfind("exp=10&coin=0&unlockedZone=10000%7C&", 0), 0u);
    EXPECT_EQ(received[2].body.rfind("exp=12355&coin=123456789&unlockedZone=10000%7C&", 0), 0u);
    // Every field but the two changed ones the same as the first time, none grown.
    EXPECT_EQ(received[2].body.substr(received[2].body.find("&unlockedZone")),
              received[1].body.substr(received[1].body.find("&unlockedZone")));
    PumpUntil([] { return false; });  // nothing more is told
    EXPECT_EQ(CountLogs("刷新数据成功"), 2u);
}

// Coins and experience go out as ints, held at the int limit past it, and a rich player's report writes no warning.
TEST_F(BackEndTest, ARichPlayersReportHoldsItsAmountsAtTheIntLimitWithoutAWarning) {
    Start();
    // Gains one after another; the texts are of the totals (the save starts with 0 coins and 10 experience).
    struct Case {
        double coinsGained;
        double expGained;
        const char* coinText;
        const char* expText;
    };
    const Case cases[] = {
        {12.9, 0, "12", "10"},
        {2147483634.1, 0, "2147483647", "10"},
        {2852516353, 5e9, "2147483647", "2147483647"},
        {1.25e30, 0, "2147483647", "2147483647"},
    };
    auto& items = ItemDataHandler::Instance();
    for (const Case& c : cases) {
        items.GainItem(BigNumItemData::COIN, BigNumber(c.coinsGained));
        if (c.expGained > 0) items.GainItem(BigNumItemData::EXP, BigNumber(c.expGained));
        const auto& fields = MainDataHandler::Instance().BuildReportFields();
        EXPECT_EQ(fields[0].first, "exp");
        EXPECT_EQ(fields[0].second, c.expText) << c.coinText;
        EXPECT_EQ(fields[1].first, "coin");
        EXPECT_EQ(fields[1].second, c.coinText);
    }
    std::lock_guard lock(logMutex_);
    for (const std::string& line : logs_) EXPECT_EQ(line.find("Excess int"), std::string::npos) << line;
}

TEST_F(BackEndTest, AnUnreachableBackEndNeverDisturbsPlay) {
    UrlConfig::SetBaseUrl("http://127.0.0.1:1/");
    Start();
    ItemDataHandler::Instance().GainItem(BigNumItemData::COIN, 40);
    for (int tick = 0; tick < 3; ++tick) RunReportPeriod();
    ASSERT_TRUE(PumpUntil([&] {
        std::lock_guard lock(logMutex_);
        return std::count_if(logs_.begin(), logs_.end(), [](const std::string& line) {
                   return line.rfind("fail, code is 0, msg is ", 0) == 0;
               }) == 4;
    }));
    EXPECT_TRUE(ItemDataHandler::Instance().GetOwnCoin() == 40);
    EXPECT_EQ(MainDataHandler::Instance().intervalCount, 3);
}

}  // namespace
