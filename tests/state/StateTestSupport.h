#pragma once
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/storage/FileUtil.h"
#include "game/core/time/TimeMgr.h"
#include "game/state/handlers/IFormPoster.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/core/localisation/ToastText.h"
#include "game/services/SdkMgr.h"
#include "game/startup/SeamWiring.h"

namespace state_test {

namespace fs = std::filesystem;

// Unix seconds of a UTC date and time (the tests run the local calendar at UTC).
inline int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return static_cast<int64_t>(timegm(&tm));
}

// Keeps every post in order and answers none of them.
class RecordingPoster : public game::IFormPoster {
public:
    struct Sent {
        std::string url;
        FormFields fields;
    };
    std::vector<Sent> sent;
    void Post(const std::string& url, const FormFields& fields, Callback) override { sent.push_back({url, fields}); }
};

// A fresh game in a temporary storage folder: a headless engine with the game's timer service, the fixture
// tables, a wall clock fixed at now_ in UTC, toast keys standing for their texts ("text of " + key) and a
// recording poster.
class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        root_ = fs::temp_directory_path() / ("snowfield_state_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Configure();
    }
    void TearDown() override {
        EndProcess();
        eng::Clock::Reset();
        fs::remove_all(root_);
    }

    // What a process sets up before the state loads; again after every simulated restart.
    void Configure() {
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 1;
        eng::Engine::Init(options);
        eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
        eng::Clock::SetTimeZoneOffset(0);
        eng::Clock::SetSource([this] { return static_cast<double>(now_); });
        game::FileUtil::SetPersistentDataPath(root_);
        game::ToastText::SetResolver([](const std::string& key) { return "text of " + key; });
        game::ConfigTextSource::SetFolder(fs::path(SNOWFIELD_FIXTURES) / "state" / "config");
        game::MainConfigMgr::Init();
        poster_ = std::make_shared<RecordingPoster>();
        game::MainDataHandler::Instance().SetPoster(poster_);
        game::WireSeams();
        game::SdkMgr::Instance().recordCalls = true;
    }

    void Start() { game::MainDataHandler::Instance().Init(); }

    // A new process on the same storage folder.
    void Restart() {
        EndProcess();
        Configure();
        Start();
    }

    void EndProcess() {
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }

    // Frames of a quarter second (the engine clamps longer frames) until `seconds` of game time have run.
    void RunSeconds(float seconds) {
        for (float run = 0; run < seconds; run += kFrame) eng::Engine::RunFrame(kFrame);
    }
    // Just past one period of the progress report.
    void RunReportPeriod() { RunSeconds(game::MainDataHandler::REPORT_INTERVAL + kFrame); }

    static constexpr float kFrame = 0.25f;

    fs::path SavePath(const std::string& relative) const { return root_ / "Storage" / relative; }

    std::string ReadBytes(const std::string& relative) const {
        std::ifstream in(SavePath(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteSave(const std::string& relative, const std::string& text) const {
        fs::create_directories(SavePath(relative).parent_path());
        std::ofstream(SavePath(relative), std::ios::binary) << text;
    }

    fs::path root_;
    int64_t now_ = Utc(2024, 3, 10, 12);
    std::shared_ptr<RecordingPoster> poster_;
};

}  // namespace state_test
