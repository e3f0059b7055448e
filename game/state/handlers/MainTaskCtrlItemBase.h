#pragma once
#include <memory>

#include "game/core/config/MainTaskConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/state/records/MainTaskStorageModel.h"

namespace game {

// The tracker of the running main task: it listens to the events that move the task, keeps the progress in the
// task's record and marks the task complete. By default the progress is the record's own count and the total
// the row's first value; the task is complete once the progress reaches the total.
class MainTaskCtrlItemBase : public std::enable_shared_from_this<MainTaskCtrlItemBase> {
public:
    int id = 0;
    const MainTaskConfig* mainTaskConfig = nullptr;
    // The record in the park record; it outlives the tracker.
    MainTaskStorageModel* storage = nullptr;

    virtual ~MainTaskCtrlItemBase() = default;

    // Takes the record over, re-reads progress and total, marks the task in progress (complete at once when the
    // test already holds) and starts listening. The tracker must be held by a shared_ptr.
    virtual void Start(int taskId, MainTaskStorageModel* record);
    virtual float GetCurProgressWhenInit();
    virtual float GetTotalProgressWhenInit();
    // Reads the row; trackers read their own fields from it afterwards.
    virtual void CommonInit();
    // Stops listening.
    virtual void End();
    virtual float GetCurProgress();
    virtual float GetTotalProgress();
    virtual bool IsComplete();
    virtual void UpdateProgressAndCheckIsComplete();
    virtual void Complete();
    virtual void BindEvent() {}
    virtual void RemoveEvent() {}
    // Announces the new progress and saves.
    void ProcessProgressChange();

protected:
    // An event moved the progress: store it, test for completion, announce and save.
    void SetProgress(float progress);
    // The row's value truncated to an int, as the trackers read their targets.
    static int Truncated(float value) { return static_cast<int>(value); }

    // (Un)subscribes a handler of this tracker; the channel holds the tracker weakly.
    template <class T, class... Args>
    void Subscribe(GameEvent<Args...>& channel, void (T::*handler)(Args...)) {
        channel.AddListener(ListenerOf<T>(handler));
    }
    template <class T, class... Args>
    void Unsubscribe(GameEvent<Args...>& channel, void (T::*handler)(Args...)) {
        channel.RemoveListener(ListenerOf<T>(handler));
    }

private:
    template <class T, class... Args>
    typename GameEvent<Args...>::Listener ListenerOf(void (T::*handler)(Args...)) {
        return GameEvent<Args...>::Listener::Method(std::static_pointer_cast<T>(shared_from_this()), handler);
    }
};

}  // namespace game
