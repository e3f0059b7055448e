/*
 * Runs the main tasks one after another by id. Init takes over the park record and starts task 1,
 * leaves a finished task waiting for its claim, or builds a tracker for the saved task. The
 * tracker gets a pointer into the record and counts there. CompleteTask ends the tracker, moves
 * the record to the next id and pays the reward. The getters read the record, not the tracker, so
 * they also answer while no tracker runs.
 */
#include "game/state/handlers/MainTaskDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/MainTaskConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/MainTaskCtrlItemBadBehaviour.h"
#include "game/state/handlers/MainTaskCtrlItemBuilding.h"
#include "game/state/handlers/MainTaskCtrlItemClickGuestBubble.h"
#include "game/state/handlers/MainTaskCtrlItemClickMascot.h"
#include "game/state/handlers/MainTaskCtrlItemDevice.h"
#include "game/state/handlers/MainTaskCtrlItemOrder.h"
#include "game/state/handlers/MainTaskCtrlItemPraiseValue.h"
#include "game/state/handlers/MainTaskCtrlItemUnlockZone.h"

namespace game {

MainTaskDataHandler& MainTaskDataHandler::Instance() {
    return eng::SingletonInstance<MainTaskDataHandler>();
}

void MainTaskDataHandler::Init(std::shared_ptr<GamePlayStorageModel> gamePlayStorage) {
    // A record loaded again gets a tracker of its own; the one of the record before stops listening.
    if (runningMainTaskCtrlItem) runningMainTaskCtrlItem->End();
    runningMainTaskCtrlItem = nullptr;
    // The old tracker points into the record held here, so it has to go before this assignment can
    // free that record.
    storage = std::move(gamePlayStorage);
    InitTaskCtrlItem();
}

void MainTaskDataHandler::InitTaskCtrlItem() {
    if (!storage->mainTaskStorage) {
        StartTask(1);
        return;
    }
    MainTaskStorageModel& record = *storage->mainTaskStorage;
    if (record.taskState == TaskStateEnum::CompleteButNotReceiveReward) {
        // Taps and praise may have counted past the total while the reward waited; a saved 12 of
        // 10 is shown as 10 of 10.
        record.progress = record.totalProgress;
        return;
    }
    ContinueTaskWhenInit();
}

void MainTaskDataHandler::StartTask(int id) {
    // This releases the previous tracker without ending it, so callers call End on it first.
    runningMainTaskCtrlItem = MainTaskConfigMgr::Instance().GetConfigById(id) ? CreateTaskItemById(id) : nullptr;
    // Written before Start, which receives the address of this new record. The previous task's id
    // and progress are gone from here on.
    storage->mainTaskStorage = MainTaskStorageModel(id, 0, 0);
    if (!runningMainTaskCtrlItem) {
        LogStartError(id);
        return;
    }
    LogUtil::Log(StrUtil::ReplacePlaceHolder("开始任务{0}", std::to_string(id)));
    runningMainTaskCtrlItem->Start(id, &*storage->mainTaskStorage);
}

std::shared_ptr<MainTaskCtrlItemBase> MainTaskDataHandler::CreateTaskItemById(int id) {
    const MainTaskConfig* config = MainTaskConfigMgr::Instance().GetConfigById(id);
    if (!config) return nullptr;
    // A new task type needs a case here, or its first task stops the chain with an error in the
    // log.
    switch (config->type) {
        case MainTaskTypeEnum::BuildingUpgrade:
            return std::make_shared<MainTaskCtrlItemBuilding>();
        case MainTaskTypeEnum::DeviceUpgrade:
            return std::make_shared<MainTaskCtrlItemDevice>();
        case MainTaskTypeEnum::ClickMascot:
            return std::make_shared<MainTaskCtrlItemClickMascot>();
        case MainTaskTypeEnum::CollectPraiseValue:
            return std::make_shared<MainTaskCtrlItemPraiseValue>();
        case MainTaskTypeEnum::UnlockZone:
            return std::make_shared<MainTaskCtrlItemUnlockZone>();
        case MainTaskTypeEnum::HandleBadBehaviour:
            return std::make_shared<MainTaskCtrlItemBadBehaviour>();
        case MainTaskTypeEnum::ClickGuestBubble:
            return std::make_shared<MainTaskCtrlItemClickGuestBubble>();
        case MainTaskTypeEnum::FinishOrder:
            return std::make_shared<MainTaskCtrlItemOrder>();
        default:
            LogUtil::LogErr("CreateTaskItemById error, id: " + std::to_string(id));
            return nullptr;
    }
}

void MainTaskDataHandler::ContinueTaskWhenInit() {
    MainTaskStorageModel& record = *storage->mainTaskStorage;
    // Unlike StartTask, this leaves the record as it was saved, also when no tracker can be made.
    runningMainTaskCtrlItem = CreateTaskItemById(record.taskId);
    if (!runningMainTaskCtrlItem) {
        LogStartError(record.taskId);
        return;
    }
    runningMainTaskCtrlItem->Start(record.taskId, &record);
}

DataHandlerCallResult MainTaskDataHandler::CompleteTask() {
    // This also turns down a call without a record, since GetState then answers NotReceive.
    if (GetState() != TaskStateEnum::CompleteButNotReceiveReward)
        return DataHandlerCallResult::FailWithKey("showToast_TaskNotCompleted");
    // Null when the task was already complete at load, as InitTaskCtrlItem makes no tracker for
    // it.
    if (runningMainTaskCtrlItem) runningMainTaskCtrlItem->End();
    const int taskId = storage->mainTaskStorage->taskId;
    const MainTaskConfig* config = MainTaskConfigMgr::Instance().GetConfigById(taskId);
    // The id and the rewards are copied out before StartTask overwrites the record. A task whose
    // row is gone pays nothing, yet the chain still moves on.
    std::vector<BigNumItemData> rewards = config ? config->rewards : std::vector<BigNumItemData>{};
    StartTask(taskId + 1);
    ItemDataHandler::Instance().GainItems(rewards);
    MainDataHandler::SaveLocalData();
    // Sent last, so listeners find the next task in the record and the reward already paid.
    EventMgr::Instance().mainTaskProgressChange.Invoke();
    return DataHandlerCallResult::SuccWithKey("ShowToast_RewardSuccess");
}

const MainTaskStorageModel* MainTaskDataHandler::Record() const {
    // The storage is empty before Init, and the record is empty in a new park until task 1 starts.
    return storage && storage->mainTaskStorage ? &*storage->mainTaskStorage : nullptr;
}

int MainTaskDataHandler::GetCurTaskId() const {
    // 0 stands for no task, as the chain starts at id 1.
    return Record() ? Record()->taskId : 0;
}

float MainTaskDataHandler::GetCurProgress() const {
    return Record() ? Record()->progress : 0;
}

float MainTaskDataHandler::GetTotalProgress() const {
    return Record() ? Record()->totalProgress : 0;
}

TaskStateEnum MainTaskDataHandler::GetState() const {
    return Record() ? Record()->taskState : TaskStateEnum::NotReceive;
}

void MainTaskDataHandler::LogStartError(int id) const {
    LogUtil::LogErr("Start task error, id:" + std::to_string(id));
}

}  // namespace game
