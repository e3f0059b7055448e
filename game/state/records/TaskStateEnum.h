/*
 * Numbers a task's stages, keeping a finished task with an unclaimed reward separate.
 */
#pragma once

namespace game {

enum class TaskStateEnum : int { NotReceive = 0, InProgress = 1, CompleteButNotReceiveReward = 2, Complete = 3 };

}  // namespace game
