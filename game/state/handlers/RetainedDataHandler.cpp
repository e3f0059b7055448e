#include "game/state/handlers/RetainedDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/SdkReports.h"
#include "game/state/handlers/SaveFileWriter.h"
#include "game/state/records/StoragePathConfig.h"

namespace game {

namespace {

// Days since 1970-01-01 of a local date given as year and day of the year (proleptic Gregorian).
int64_t DayNumber(int year, int dayOfYear) {
    const int64_t y = year - 1;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Eras start on 1 March, so 1 January falls in the era year before, 306 days after its start.
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + 306;
    return era * 146097 + doe - 719468 + dayOfYear - 1;
}

}  // namespace

RetainedDataHandler& RetainedDataHandler::Instance() {
    return eng::SingletonInstance<RetainedDataHandler>();
}

void RetainedDataHandler::LoadLocalData() {
    auto loaded = StoreUtil::Load<RetainedStorageModel>(StoragePathConfig::RETAINED_DATA_SAVE_PATH);
    if (loaded) {
        retainedStorageModel = std::move(*loaded);
        return;
    }
    retainedStorageModel = RetainedStorageModel{};
    retainedStorageModel.firstLoginYear = DateUtil::GetYear();
    retainedStorageModel.firstLoginDay = DateUtil::GetDayOfYear();
}

void RetainedDataHandler::SaveLocalData() {
    SaveFileWriter::Save(StoragePathConfig::RETAINED_DATA_SAVE_PATH, retainedStorageModel);
}

void RetainedDataHandler::CheckUserRetained() {
    // Calendar days, so a first start late in a year still counts its days into the next one.
    int64_t d = DayNumber(DateUtil::GetYear(), DateUtil::GetDayOfYear()) -
                DayNumber(retainedStorageModel.firstLoginYear, retainedStorageModel.firstLoginDay);
    if (d <= 0 || d > 6) return;
    int day = static_cast<int>(d) + 1;
    auto& reported = retainedStorageModel.hasReportRetainedDay;
    if (std::find(reported.begin(), reported.end(), day) != reported.end()) return;
    LogUtil::Log(StrUtil::ReplacePlaceHolder("留存: 第{0}天登录", std::to_string(day)));
    SdkReports::ReportRetained(day);
    reported.push_back(day);
}

}  // namespace game
