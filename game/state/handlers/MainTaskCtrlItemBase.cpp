/*
 * Carries one main task from its start to completion by updating the record it was given. Start
 * prepares and tests the record before it binds events. From then on a derived tracker's event
 * handler calls SetProgress, which stores, tests, announces and saves. End unbinds the events and
 * leaves the record as it is.
 */
#include "game/state/handlers/MainTaskCtrlItemBase.h"

#include "game/core/config/MainTaskConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

void MainTaskCtrlItemBase::Start(int taskId, MainTaskStorageModel* record) {
    id = taskId;
    storage = record;
    // The row has to be read first, because the default total below comes from it.
    CommonInit();
    storage->progress = GetCurProgressWhenInit();
    storage->totalProgress = GetTotalProgressWhenInit();
    // The state is set before the test; the other way round, a task completed at once would fall
    // back to in progress.
    storage->taskState = TaskStateEnum::InProgress;
    UpdateProgressAndCheckIsComplete();
    BindEvent();
}

float MainTaskCtrlItemBase::GetCurProgressWhenInit() {
    return storage->progress;
}

float MainTaskCtrlItemBase::GetTotalProgressWhenInit() {
    return mainTaskConfig ? mainTaskConfig->value1 : 0;
}

void MainTaskCtrlItemBase::CommonInit() {
    mainTaskConfig = MainTaskConfigMgr::Instance().GetConfigById(id);
}

void MainTaskCtrlItemBase::End() {
    RemoveEvent();
}

float MainTaskCtrlItemBase::GetCurProgress() {
    return storage->progress;
}

float MainTaskCtrlItemBase::GetTotalProgress() {
    return storage->totalProgress;
}

bool MainTaskCtrlItemBase::IsComplete() {
    return storage->taskState == TaskStateEnum::CompleteButNotReceiveReward ||
           storage->taskState == TaskStateEnum::Complete;
}

void MainTaskCtrlItemBase::UpdateProgressAndCheckIsComplete() {
    if (storage->progress >= storage->totalProgress) Complete();
}

void MainTaskCtrlItemBase::Complete() {
    storage->taskState = TaskStateEnum::CompleteButNotReceiveReward;
    LogUtil::Log("任务完成");
}

void MainTaskCtrlItemBase::ProcessProgressChange() {
    EventMgr::Instance().mainTaskProgressChange.Invoke();
    MainDataHandler::SaveLocalData();
}

void MainTaskCtrlItemBase::SetProgress(float progress) {
    storage->progress = progress;
    // Testing before announcing lets listeners and the save see the final state: with a total of
    // 5, moving from 4 to 5 marks the task complete first.
    UpdateProgressAndCheckIsComplete();
    ProcessProgressChange();
}

}  // namespace game
