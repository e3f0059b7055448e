#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace game {

// Steps that run one after another: each step gets a "next" callback and the queue moves on when it is called.
// Every call of any "next" advances by exactly one step; a step that never calls it stops the queue there. Steps
// added while the queue runs are reached in turn; a finished queue forgets its steps. The "next" callbacks hold the
// queue weakly, so a step finishing after its queue is gone does nothing.
class ActionQueue : public std::enable_shared_from_this<ActionQueue> {
public:
    using Next = std::function<void()>;
    using Step = std::function<void(Next next)>;

    static std::shared_ptr<ActionQueue> Create();

    void AddAction(Step step);
    void QueueStart();
    bool IsFinished() const;

private:
    ActionQueue() = default;
    void NextChecker();
    void QueueFinished();

    std::vector<Step> actionList;
    int actionIndex = -1;
};

}  // namespace game
