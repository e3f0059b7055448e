#include "game/services/SdkMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/util/LogUtil.h"

namespace game {

SdkMgr& SdkMgr::Instance() {
    return eng::SingletonInstance<SdkMgr>();
}

void SdkMgr::VemraSdkReportRetained(int day) {
    std::string call = "VemraSdkReportRetained " + std::to_string(day);
    LogUtil::Log(call);
    calls.push_back(call);
}

}  // namespace game
