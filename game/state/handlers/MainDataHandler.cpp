#include "game/state/handlers/MainDataHandler.h"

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

void LogReply(const IFormPoster::Outcome& outcome, const char* successText) {
    if (outcome.success)
        LogUtil::Log(successText);
    else
        LogUtil::Log(
            StrUtil::ReplacePlaceHolders("fail, code is {0}, msg is {1}", {std::to_string(outcome.code), outcome.msg}));
}

}  // namespace

MainDataHandler& MainDataHandler::Instance() {
    return eng::SingletonInstance<MainDataHandler>();
}

void MainDataHandler::Init() {
    auto& user = UserDataHandler::Instance();
    user.LoadLocalData();
    user.TryLogin();
    ItemDataHandler::Instance().LoadLocalData();
    GamePlayDataHandler::Instance().Init();
    TutorialDataHandler::Instance().LoadLocalData();
    EveryDayStorageDataHandler::Instance().Init();
    RetainedDataHandler::Instance().LoadLocalData();
    RetainedDataHandler::Instance().CheckUserRetained();
    AdDataHandler::Instance().Init();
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
    LogUtil::Log("刷新远程数据");
    if (++intervalCount < OLD_SERVER_EVERY) {
        ReportRemoteData(false);
        return;
    }
    intervalCount = 0;
    ReportRemoteData(true);
}

IFormPoster::FormFields MainDataHandler::BuildReportFields() {
    auto& items = ItemDataHandler::Instance();
    const IParkCounters& counters = GetParkCounters();
    return {
        {"exp", std::to_string(items.GetExpNum().GetIntValue())},
        {"coin", std::to_string(items.GetOwnCoin().GetIntValue())},
        {"unlockedZone", ZoneDataHandler::Instance().GetUnlockZoneIdForReport()},
        {"buildingProperty", BuildingDataHandler::Instance().GetBuildingPropertyForReport()},
        {"buildingLevel", BuildingDataHandler::Instance().GetBuildingLevelForReport()},
        {"deviceLevel", DeviceDataHandler::Instance().GetDeviceLevelDataForReport()},
        {"biddingCompleteTime", std::to_string(counters.GetBiddingFinishTimes())},
        {"mainTaskId", std::to_string(MainTaskDataHandler::Instance().GetCurTaskId())},
        {"seeAdTime", std::to_string(UserDataHandler::Instance().GetUserSeeTime())},
        {"version", GameConfig::version},
        {"userId", UserDataHandler::Instance().GetUserId()},
        {"material", counters.GetMaterialZoneAndPirUnlockConditionToString()},
        {"finishOrderNum", std::to_string(counters.GetOrderFinishedTimes())},
        {"snowSculpture", std::to_string(counters.GetSnowSculptureCurNum())},
        {"funcCardState", FunctionCardStateName(counters.GetFunctionCardUseCondition())},
        {"illustratedTime", std::to_string(counters.GetOpenIllustratedBookWindowTimes())},
        {"evaluation", EvaluationSystemDataHandler::Intstance().GetCurSituationString()},
    };
}

void MainDataHandler::ReportRemoteData(bool isReportToOldServer) {
    IFormPoster::FormFields fields = BuildReportFields();
    GetPoster().Post(UrlConfig::AWS_REFRESH_DATA(), fields,
                     [](const IFormPoster::Outcome& o) { LogReply(o, "刷新数据成功"); });
    if (isReportToOldServer)
        GetPoster().Post(UrlConfig::REFRESH_DATA(), fields,
                         [](const IFormPoster::Outcome& o) { LogReply(o, "刷新旧服务器数据成功"); });
}

void MainDataHandler::DeleteAllData() {
    SaveFileWriter::RemoveDirForReset(StoragePathConfig::PREFIX);
}

IFormPoster& MainDataHandler::GetPoster() {
    if (!poster_) poster_ = std::make_shared<EngineFormPoster>();
    return *poster_;
}

const IParkCounters& MainDataHandler::GetParkCounters() {
    if (!counters_) counters_ = std::make_shared<SavedParkCounters>(GamePlayDataHandler::Instance().SharedStorage());
    return *counters_;
}

}  // namespace game
