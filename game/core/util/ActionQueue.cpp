#include "game/core/util/ActionQueue.h"

namespace game {

std::shared_ptr<ActionQueue> ActionQueue::Create() { return std::shared_ptr<ActionQueue>(new ActionQueue()); }

void ActionQueue::AddAction(Step step) { actionList.push_back(std::move(step)); }

void ActionQueue::QueueStart() {
    actionIndex = -1;
    NextChecker();
}

bool ActionQueue::IsFinished() const {
    return actionList.empty() || actionIndex >= static_cast<int>(actionList.size());
}

void ActionQueue::NextChecker() {
    ++actionIndex;
    if (IsFinished()) {
        QueueFinished();
        return;
    }
    std::weak_ptr<ActionQueue> weak = weak_from_this();
    // A copy: the step may add steps (moving the list) or finish the queue (emptying it) while it runs.
    Step step = actionList[static_cast<size_t>(actionIndex)];
    step([weak] {
        if (auto queue = weak.lock()) queue->NextChecker();
    });
}

void ActionQueue::QueueFinished() { actionList.clear(); }

}  // namespace game
