#pragma once
#include <memory>

#include "game/state/handlers/MainTaskCtrlItemBase.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The chain of main tasks: exactly one task is current, its tracker counts the progress in the park record, and a
// claim pays the task's reward and starts the next one.
class MainTaskDataHandler {
public:
    std::shared_ptr<MainTaskCtrlItemBase> runningMainTaskCtrlItem;

    static MainTaskDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> gamePlayStorage);
    // At start-up: task 1 for a new park; a task complete but unclaimed waits for its claim without a tracker;
    // any other task is started again from its record, keeping the counted progress.
    void InitTaskCtrlItem();
    // A task without a row ends the chain; a task whose tracker cannot be made stops it. Either way the record
    // names that task and waits in NotReceive without a tracker.
    void StartTask(int id);
    // Null for a task without a row or of an unknown type.
    std::shared_ptr<MainTaskCtrlItemBase> CreateTaskItemById(int id);
    void ContinueTaskWhenInit();
    // Claims the reward of a completed task. The chain moves on before the reward is paid, so a task whose
    // successor cannot be started is not left claimable.
    DataHandlerCallResult CompleteTask();

    int GetCurTaskId() const;
    float GetCurProgress() const;
    float GetTotalProgress() const;
    TaskStateEnum GetState() const;

private:
    const MainTaskStorageModel* Record() const;
    void LogStartError(int id) const;

    std::shared_ptr<GamePlayStorageModel> storage;
};

}  // namespace game
