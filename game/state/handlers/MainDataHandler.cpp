/*
 * Loads the separate data handlers in a fixed order, saves them in one sweep and posts the
 * player's progress on a timer. Init loads the parts first, then fills the save list and starts
 * the timer. A tick goes through OnProgressTick to ReportRemoteData, which builds one list of
 * fields and posts it to one or two servers. The poster and the counter source are created on
 * first use if none has been set.
 */
#include "game/state/handlers/MainDataHandler.h"

#include <charconv>
#include <climits>
#include <string_view>

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/EngineFormPoster.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "game/state/handlers/RetainedDataHandler.h"
#include "game/state/handlers/SaveFileWriter.h"
#include "game/state/handlers/SavedParkCounters.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/records/StoragePathConfig.h"

namespace game {

namespace {

// The report's fields in the order they are sent; BuildReportFields fills their values in this order.
constexpr const char* kReportKeys[] = {
    "exp",         "coin",        "unlockedZone", "buildingProperty", "buildingLevel", "deviceLevel",
    "biddingCompleteTime", "mainTaskId", "seeAdTime", "version", "userId", "material",
    "finishOrderNum", "snowSculpture", "funcCardState", "illustratedTime", "evaluation",
};

// States other than the two named are reported as NeverHave, so the field always has a value.
const char* FunctionCardStateName(FunctionCardUseConditionEnum state) {
    switch (state) {
        case FunctionCardUseConditionEnum::HaveButNotUsed:
            return "HaveButNotUsed";
        case FunctionCardUseConditionEnum::Used:
            return "Used";
        default:
            return "NeverHave";
    }
}

// The report's log lines, made once: it logs them every 30 seconds.
const std::string kRefreshLine = "刷新远程数据";
const std::string kRefreshedLine = "刷新数据成功";
const std::string kOldServerRefreshedLine = "刷新旧服务器数据成功";

// A decoded reply takes the short path whatever its code, so the success line means the server
// answered, not that it accepted the data.
void LogReply(const IFormPoster::Outcome& outcome, const std::string& successLine) {
    if (outcome.success) {
        LogUtil::Log(successLine);
        return;
    }
    static std::string failLine;  // main thread only; kept for the next failure
    failLine.clear();
    // An int needs at most 11 characters, as in -2147483648, so 16 are enough. to_chars writes no
    // terminator, which is why the view below takes its length from the returned pointer: code 404
    // gives 3.
    char code[16];
    const auto written = std::to_chars(code, code + sizeof code, outcome.code);
    StrUtil::AppendPlaceHolders(failLine, "fail, code is {0}, msg is {1}",
                                {std::string_view(code, static_cast<size_t>(written.ptr - code)), outcome.msg});
    LogUtil::Log(failLine);
}

// An amount as the report's int: truncated toward zero and held at the int limits. A rich player's coins sit at
// the limit on every report, which is the field's format and no fault, so nothing is logged for it.
void AppendReportInt(std::string& out, const BigNumber& amount) {
    const double value = amount.GetDoubleValue();
    long long whole = INT_MAX;
    // The limits are tested before the cast, because casting a double that the integer type cannot
    // hold is undefined. So 1234.9 gives 1234, 3e9 gives 2147483647 and -3e9 gives -2147483648. A
    // NaN fails the first test and stays at the upper limit.
    if (value < INT_MAX) whole = value > INT_MIN ? static_cast<long long>(value) : INT_MIN;
    StrUtil::AppendInt(out, whole);
}

}  // namespace

MainDataHandler& MainDataHandler::Instance() {
    return eng::SingletonInstance<MainDataHandler>();
}

void MainDataHandler::Init() {
    auto& user = UserDataHandler::Instance();
    user.LoadLocalData();
    // The login attempt follows the load of the user's own data and comes before the other parts
    // are read.
    user.TryLogin();
    ItemDataHandler::Instance().LoadLocalData();
    GamePlayDataHandler::Instance().Init();
    TutorialDataHandler::Instance().LoadLocalData();
    EveryDayStorageDataHandler::Instance().Init();
    RetainedDataHandler::Instance().LoadLocalData();
    RetainedDataHandler::Instance().CheckUserRetained();
    AdDataHandler::Instance().Init();
    // A save requested while the parts above are still loading finds this list empty, so defaults
    // cannot overwrite files not yet read. The pointers refer to singletons and are not owned
    // here.
    handlers = {&user,
                &GamePlayDataHandler::Instance(),
                &ItemDataHandler::Instance(),
                &TutorialDataHandler::Instance(),
                &EveryDayStorageDataHandler::Instance(),
                &RetainedDataHandler::Instance(),
                &AdDataHandler::Instance()};
    StartProgressReport();
}

void MainDataHandler::StartProgressReport() {
    auto& fields = Instance().reportFields_;
    // The keys may already be there from a report built earlier; adding them again would send each
    // name twice.
    if (fields.empty())
        for (const char* key : kReportKeys) fields.emplace_back(key, std::string());
    // Without the timer service only the report is lost; loading and saving work as usual, since
    // the save list is already filled.
    if (!TimeMgr::instance) {
        LogUtil::LogErr("no timer service: the progress report is not sent in this run");
        return;
    }
    TimeMgr::instance->IntervalByTimer(REPORT_INTERVAL, [] { Instance().OnProgressTick(); });
}

void MainDataHandler::RealSaveLocalData() {
    for (IDataHandler* handler : handlers) handler->SaveLocalData();
}

void MainDataHandler::OnProgressTick() {
    LogUtil::Log(kRefreshLine);
    // The count goes 1, 2, 3, 4 with posts to the main server alone; the fifth tick fails this
    // test, resets the count and posts to both. The old server is therefore reached every 5 * 30 =
    // 150 seconds of timer time.
    if (++intervalCount < OLD_SERVER_EVERY) {
        ReportRemoteData(false);
        return;
    }
    intervalCount = 0;
    ReportRemoteData(true);
}

const IFormPoster::FormFields& MainDataHandler::BuildReportFields() {
    if (reportFields_.empty())  // a report before Init
        for (const char* key : kReportKeys) reportFields_.emplace_back(key, std::string());
    // The values below are appended, so without this clearing a report would carry the previous
    // one's text in front of its own.
    for (auto& field : reportFields_) field.second.clear();
    auto& items = ItemDataHandler::Instance();
    const IParkCounters& counters = GetParkCounters();
    const auto& user = UserDataHandler::Instance();
    size_t at = 0;
    // Hands out the value slots in key order. The 17 calls below must match the 17 keys one for
    // one: a missing or swapped call puts values under the wrong names, and an extra one runs past
    // the end of the list.
    auto next = [&]() -> std::string& { return reportFields_[at++].second; };
    AppendReportInt(next(), items.GetExpNum());
    AppendReportInt(next(), items.GetOwnCoin());
    ZoneDataHandler::Instance().AppendUnlockZoneIdForReport(next());
    BuildingDataHandler::Instance().AppendBuildingPropertyForReport(next());
    BuildingDataHandler::Instance().AppendBuildingLevelForReport(next());
    DeviceDataHandler::Instance().AppendDeviceLevelDataForReport(next());
    StrUtil::AppendInt(next(), counters.GetBiddingFinishTimes());
    StrUtil::AppendInt(next(), MainTaskDataHandler::Instance().GetCurTaskId());
    StrUtil::AppendInt(next(), user.GetUserSeeTime());
    next() += GameConfig::version;
    // A player without a user id still sends the field, with an empty value.
    next() += user.storage.userId ? std::string_view(*user.storage.userId) : std::string_view();
    counters.AppendMaterialZoneAndPirUnlockCondition(next());
    StrUtil::AppendInt(next(), counters.GetOrderFinishedTimes());
    StrUtil::AppendInt(next(), counters.GetSnowSculptureCurNum());
    next() += FunctionCardStateName(counters.GetFunctionCardUseCondition());
    StrUtil::AppendInt(next(), counters.GetOpenIllustratedBookWindowTimes());
    EvaluationSystemDataHandler::Intstance().AppendCurSituationString(next());
    return reportFields_;
}

void MainDataHandler::ReportRemoteData(bool isReportToOldServer) {
    // This refers to the kept list, which the next report rewrites, so a poster that sends later
    // must copy the fields before Post returns. Both servers get the same values because the list
    // is built once.
    const IFormPoster::FormFields& fields = BuildReportFields();
    GetPoster().Post(UrlConfig::AWS_REFRESH_DATA(), fields,
                     [](const IFormPoster::Outcome& o) { LogReply(o, kRefreshedLine); });
    if (isReportToOldServer)
        GetPoster().Post(UrlConfig::REFRESH_DATA(), fields,
                         [](const IFormPoster::Outcome& o) { LogReply(o, kOldServerRefreshedLine); });
}

void MainDataHandler::DeleteAllData() {
    // This removes files only; what the handlers hold in memory is not reset here.
    SaveFileWriter::RemoveDirForReset(StoragePathConfig::PREFIX);
}

IFormPoster& MainDataHandler::GetPoster() {
    // The default is created once and then reused; after SetPoster with null, the next call
    // creates it again.
    if (!poster_) poster_ = std::make_shared<EngineFormPoster>();
    return *poster_;
}

const IParkCounters& MainDataHandler::GetParkCounters() {
    // The default source shares the park record instead of copying it, so its counts follow the
    // running game.
    if (!counters_) counters_ = std::make_shared<SavedParkCounters>(GamePlayDataHandler::Instance().SharedStorage());
    return *counters_;
}

}  // namespace game
