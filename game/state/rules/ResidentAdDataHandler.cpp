/*
 * Runs a profit boost that each watched ad raises by one level and lengthens. No timer ends it:
 * expiry is noticed when CheckIsProfitEnd runs, from Init, from an ad, from GetRemainSec or from
 * an outside caller, and until then GetProfitTimes goes by the stored level. The boost lives in
 * the shared park record, the button's click count in the daily storage.
 */
#include "game/state/rules/ResidentAdDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/ResidentAdConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/core/util/DateUtil.h"

namespace game {

ResidentAdDataHandler& ResidentAdDataHandler::Instance() {
    return eng::SingletonInstance<ResidentAdDataHandler>();
}

void ResidentAdDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    CheckIsProfitEnd(DateUtil::GetTimestamp());
}

float ResidentAdDataHandler::GetProfitTimes() const {
    if (_storage->adProfitLevel == 0) return 1;
    const ResidentAdConfig* row = ResidentAdConfigMgr::Instance().GetConfigByLevel(_storage->adProfitLevel);
    // A level without a row in the table earns at the normal rate.
    return row ? row->profit : 1;
}

void ResidentAdDataHandler::CheckIsProfitEnd(int64_t curTime) {
    // The level test makes the end event fire once per boost. The start and end times stay in the
    // record.
    if (curTime < _storage->adProfitEndTime || _storage->adProfitLevel == 0) return;
    _storage->adProfitLevel = 0;
    EventMgr::Instance().residentAdProfitEnd.Invoke();
}

DataHandlerCallResult ResidentAdDataHandler::ProcessWatchAdSucc() {
    auto& table = ResidentAdConfigMgr::Instance();
    int64_t now = DateUtil::GetTimestamp();
    // A boost whose end has passed is over: the ad starts a fresh one instead of adding time to the past.
    CheckIsProfitEnd(now);
    // A saved level above the table's maximum is also pulled back here. A refusal leaves the end
    // time and the ad count as they are and does not save.
    if (_storage->adProfitLevel >= table.GetMaxLevel()) {
        _storage->adProfitLevel = table.GetMaxLevel();
        return DataHandlerCallResult::FailWithKey("showToast_MaxLevel");
    }
    int level = ++_storage->adProfitLevel;
    if (level == 1) {
        // Both times start at now so that the addition below counts from this moment; later levels
        // push out only the end. With durations of 600 and 300 seconds, two ads give a total of
        // 900.
        _storage->adProfitStartTime = _storage->adProfitEndTime = now;
        EventMgr::Instance().residentAdProfitStart.Invoke();
    }
    // The free check reads totalResidentNum, so the count may only go up after this line.
    _storage->adProfitEndTime +=
        IsCurResidentFree() ? table.GetUserFirstResidentDurationSec() : table.GetDurationByLevel(level);
    LogUtil::Log("Total Remain Time" + std::to_string(_storage->adProfitEndTime - _storage->adProfitStartTime));
    ++_storage->totalResidentNum;
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().residentAdPlaySuccess.Invoke();
    return DataHandlerCallResult::SuccWithKey("showToast_IncreaseRevenueSuccess");
}

int64_t ResidentAdDataHandler::GetRemainSec() {
    int64_t now = DateUtil::GetTimestamp();
    CheckIsProfitEnd(now);
    return _storage->adProfitEndTime - now;
}

int ResidentAdDataHandler::GetResidentAdWatchButtonClickedTimeToday() {
    // The small addition guards the truncation against rounding: a stored 2.99995 reads as 3, not
    // 2.
    return static_cast<int>(EveryDayStorageDataHandler::Instance().GetData(ClickedTimeTodayKey, 0).value + 0.0001f);
}

void ResidentAdDataHandler::AddResidentAdWatchButtonClickedTimeToday() {
    auto& daily = EveryDayStorageDataHandler::Instance();
    daily.SayData(ClickedTimeTodayKey, daily.GetData(ClickedTimeTodayKey, 0).value + 1);
    daily.SaveLocalData();
}

}  // namespace game
