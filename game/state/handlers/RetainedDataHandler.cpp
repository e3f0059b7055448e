#include "game/state/handlers/RetainedDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/services/SdkMgr.h"
#include "game/state/handlers/StateClock.h"
#include "game/state/handlers/StateStore.h"
#include "game/state/records/StoragePathConfig.h"

namespace game {

RetainedDataHandler& RetainedDataHandler::Instance() {
    return eng::SingletonInstance<RetainedDataHandler>();
}

void RetainedDataHandler::LoadLocalData() {
    auto loaded = StateStore::Load<RetainedStorageModel>(StoragePathConfig::RETAINED_DATA_SAVE_PATH);
    if (loaded) {
        retainedStorageModel = std::move(*loaded);
        return;
    }
    auto now = StateClock::GetLocalDate();
    retainedStorageModel = RetainedStorageModel{};
    retainedStorageModel.firstLoginYear = now.year;
    retainedStorageModel.firstLoginDay = now.dayOfYear;
}

void RetainedDataHandler::SaveLocalData() {
    StateStore::Save(StoragePathConfig::RETAINED_DATA_SAVE_PATH, retainedStorageModel);
}

void RetainedDataHandler::CheckUserRetained() {
    // Calendar days, so a first start late in a year still counts its days into the next one.
    int64_t d = StateClock::CalendarDaysSince(retainedStorageModel.firstLoginYear, retainedStorageModel.firstLoginDay);
    if (d <= 0 || d > 6) return;
    int day = static_cast<int>(d) + 1;
    auto& reported = retainedStorageModel.hasReportRetainedDay;
    if (std::find(reported.begin(), reported.end(), day) != reported.end()) return;
    LogUtil::Log(StrUtil::ReplacePlaceHolder("留存: 第{0}天登录", std::to_string(day)));
    SdkMgr::Instance().VemraSdkReportRetained(day);
    reported.push_back(day);
}

}  // namespace game
