/*
 * Saves one main task with its progress and the total it has to reach.
 */
#pragma once
#include "game/state/records/TaskStateEnum.h"

namespace game {

class MainTaskStorageModel {
public:
    int taskId = 0;
    float progress = 0;
    float totalProgress = 0;
    TaskStateEnum taskState = TaskStateEnum::NotReceive;

    MainTaskStorageModel() = default;
    // Takes no state, so a task built here begins as NotReceive even when its progress already
    // equals the total.
    MainTaskStorageModel(int taskId_, float curProgress, float totalProgress_)
        : taskId(taskId_), progress(curProgress), totalProgress(totalProgress_) {}

    template <class V>
    void Reflect(V& v) {
        v("taskId", taskId);
        v("progress", progress);
        v("totalProgress", totalProgress);
        v("taskState", taskState);
    }
};

}  // namespace game
