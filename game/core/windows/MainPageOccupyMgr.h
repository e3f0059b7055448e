#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/windows/MainPageOccupyActionQueueItem.h"

namespace eng {
class GameObject;
}

namespace game {

class CountDownTimer;

// Knows what covers the main page (windows, camera moves, presentations, tutorials) and runs queued work by kind,
// only while nothing does. During a hot sell tutorials and bottom-right button presentations wait for its end.
class MainPageOccupyMgr {
public:
    using Action = std::function<void()>;

    static MainPageOccupyMgr& Instance();

    // Follows the occupy/release channels and the hot-sell state.
    void Init();

    // The same object may be registered more than once; each registration needs its own release. An object
    // destroyed while registered releases every registration it still holds.
    void RegisterOccupy(eng::GameObject* object);
    void ReleaseOccupy(eng::GameObject* object);
    bool IsMainPageOccupy() const { return !curOccupyGameObjIdList.empty(); }

    void AddActionToQueue(MainPageOccupyActionType type, Action action, bool isDelayInvoke);
    // Without delay: a pass 0.1 s of scaled time later; with delay: a pass after a fresh 0.5 s count-down.
    void TryInvokeAction(bool needDelay);
    void OnHotSellStateChange(bool isStart);
    // Whether the item may run now.
    bool ShouldFilterActionItemInvoke(const MainPageOccupyActionQueueItem& item) const;
    // Stable: ascending kind, queue order kept within a kind.
    void SortQueueList();

    // Whether a hot sell is running; the hot-sell manager installs its own state here.
    void SetHotSellQuery(std::function<bool()> isInHotSell) { inHotSell = std::move(isInHotSell); }

    // Unique id in decimal followed by the name.
    static std::string OccupierKey(const eng::GameObject& object);
    // Drops every registration of the key (a destroyed occupier); a pass follows when any was dropped.
    void ReleaseAllOf(const std::string& key);

    const std::vector<std::string>& OccupierKeys() const { return curOccupyGameObjIdList; }
    const std::vector<MainPageOccupyActionQueueItem>& Queue() const { return actionItemQueueList; }

private:
    void RunPass(bool delayed);
    void WalkQueue();
    void LogOccupiers(const std::string& what) const;

    std::vector<std::string> curOccupyGameObjIdList;
    std::vector<MainPageOccupyActionQueueItem> actionItemQueueList;
    // The count-down of the newest pending delayed pass.
    std::shared_ptr<CountDownTimer> _timer;
    std::function<bool()> inHotSell;
};

}  // namespace game
