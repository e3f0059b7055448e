#include "game/services/SdkMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"

namespace game {

SdkMgr& SdkMgr::Instance() {
    return eng::SingletonInstance<SdkMgr>();
}

void SdkMgr::VemraSdkReportRetained(int day) {
    Record("VemraSdkReportRetained " + std::to_string(day));
}

void SdkMgr::ReportUserDataWhenUpgrade() {
    Record("ReportUserWhenUpgrade " + UserDataHandler::Instance().GetUserId() + " " +
           std::to_string(EvaluationSystemDataHandler::Intstance().GetEvaluationSystemLevel()) + " " +
           std::to_string(ItemDataHandler::Instance().GetOwnCoin().GetIntValue()));
}

void SdkMgr::Record(const std::string& call) {
    LogUtil::Log(call);
    calls.push_back(call);
}

}  // namespace game
