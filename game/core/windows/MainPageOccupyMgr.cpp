/*
 * Keeps two lists, the keys of what occupies the main page and the queued actions, and runs the
 * second only while the first is empty. Adding an action, releasing an occupier or the end of a
 * hot sell asks TryInvokeAction for a pass, which the timer service starts later. The pass sorts
 * the queue by kind, walks it until the page is occupied and then drops what it took; the rest
 * waits for the next request. Occupations arrive over the event channels once Init has subscribed.
 */
#include "game/core/windows/MainPageOccupyMgr.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/MainPageOccupier.h"

namespace game {

namespace {

constexpr float kDelayedPassSeconds = 0.5f;

// Runs at scope exit, also when a queued action throws.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() { f_(); }
    // A copy would run f_ a second time.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};

}  // namespace

MainPageOccupyMgr& MainPageOccupyMgr::Instance() { return eng::SingletonInstance<MainPageOccupyMgr>(); }

// Subscribes once however often it is called (every start of the park scene calls it): a second subscription
// would count each occupation and release twice.
void MainPageOccupyMgr::Init() {
    EventMgr& events = EventMgr::Instance();
    auto once = [](auto& channel, auto listener) {
        if (!channel.Contains(listener)) channel.AddListener(std::move(listener));
    };
    once(events.occupyMainPage, eng::Delegate<eng::GameObject*>::Static(
        "MainPageOccupyMgr.RegisterOccupy", [](eng::GameObject* go) { Instance().RegisterOccupy(go); }));
    once(events.releaseOccupyMainPage, eng::Delegate<eng::GameObject*>::Static(
        "MainPageOccupyMgr.ReleaseOccupy", [](eng::GameObject* go) { Instance().ReleaseOccupy(go); }));
    once(events.hotSellStateChange, eng::Delegate<bool>::Static(
        "MainPageOccupyMgr.OnHotSellStateChange", [](bool isStart) { Instance().OnHotSellStateChange(isStart); }));
}

// The name is part of the key, so an object must keep its name between registering and releasing
// or its entries no longer match.
std::string MainPageOccupyMgr::OccupierKey(const eng::GameObject& object) {
    return std::to_string(object.instanceId()) + object.name();
}

void MainPageOccupyMgr::RegisterOccupy(eng::GameObject* object) {
    if (!object) {
        LogUtil::LogErr("RegisterOccupy without an object");
        return;
    }
    // One component per object is enough however often it registers, since its OnDestroy drops all
    // entries of the key together.
    if (!object->isDestroyed() && !object->GetComponent<MainPageOccupier>()) object->AddComponent<MainPageOccupier>();
    curOccupyGameObjIdList.push_back(OccupierKey(*object));
    LogOccupiers("RegisterOccupy");
}

void MainPageOccupyMgr::ReleaseOccupy(eng::GameObject* object) {
    if (object) {
        auto it = std::find(curOccupyGameObjIdList.begin(), curOccupyGameObjIdList.end(), OccupierKey(*object));
        // Erases a single entry: an object registered twice still occupies the page after its
        // first release.
        if (it != curOccupyGameObjIdList.end()) curOccupyGameObjIdList.erase(it);
    }
    LogOccupiers("ReleaseOccupy");
    // Asked for even when nothing was erased or the object is null; WalkQueue checks for itself
    // whether the page is free.
    TryInvokeAction(true);
}

void MainPageOccupyMgr::ReleaseAllOf(const std::string& key) {
    // An object that released everything before it was destroyed causes no further pass.
    if (std::erase(curOccupyGameObjIdList, key) == 0) return;
    LogOccupiers("ReleaseOccupy");
    TryInvokeAction(true);
}

void MainPageOccupyMgr::LogOccupiers(const std::string& what) const {
    std::string keys;
    for (const std::string& key : curOccupyGameObjIdList) keys += key + "|";
    LogUtil::Log(what + " length -> " + std::to_string(curOccupyGameObjIdList.size()) + ", " + keys);
}

// The action is not run inside this call, even when the page is free; it waits for the scheduled
// pass.
void MainPageOccupyMgr::AddActionToQueue(MainPageOccupyActionType type, Action action, bool isDelayInvoke) {
    actionItemQueueList.push_back({type, std::move(action), false});
    TryInvokeAction(isDelayInvoke);
}

void MainPageOccupyMgr::TryInvokeAction(bool needDelay) {
    // No timer service (the scene is going down): nothing can be scheduled, and nothing would run it.
    TimeMgr* time = TimeMgr::instance;
    if (!time) return;
    if (needDelay) {
        _timer = time->DelayDoByTimer(kDelayedPassSeconds, [] { Instance().RunPass(true); }, nullptr);
    } else {
        time->NextFrameDo([] { Instance().RunPass(false); });
    }
}

void MainPageOccupyMgr::OnHotSellStateChange(bool isStart) {
    // Only the end matters: a start merely holds kinds back, while the end lets the waiting ones
    // run.
    if (!isStart) TryInvokeAction(false);
}

bool MainPageOccupyMgr::ShouldFilterActionItemInvoke(const MainPageOccupyActionQueueItem& item) const {
    // True means the item may run. Until a query is installed, no kind is held back.
    if (!inHotSell || !inHotSell()) return true;
    return item.mainPageOccupyActionType != MainPageOccupyActionType::UnlockRightBottomBtnEffect &&
           item.mainPageOccupyActionType != MainPageOccupyActionType::Tutorial;
}

void MainPageOccupyMgr::SortQueueList() {
    std::stable_sort(actionItemQueueList.begin(), actionItemQueueList.end(),
                     [](const MainPageOccupyActionQueueItem& a, const MainPageOccupyActionQueueItem& b) {
                         return a.mainPageOccupyActionType < b.mainPageOccupyActionType;
                     });
}

void MainPageOccupyMgr::RunPass(bool delayed) {
    SortQueueList();
    // An undelayed pass gives way while a count-down is pending; the delayed pass will walk the
    // same queue.
    if (!delayed && _timer) return;
    // Taken items leave the queue and the pending delayed pass is cleared even when an action throws.
    ScopeExit cleanup([this, delayed] {
        if (delayed) _timer = nullptr;
        // Erasing waits until the walk is over, because removing items during it would shift the
        // indices still to be visited.
        std::erase_if(actionItemQueueList, [](const MainPageOccupyActionQueueItem& item) { return item.isRemove; });
    });
    WalkQueue();
}

void MainPageOccupyMgr::WalkQueue() {
    // Index walk with the length read at every step: actions may queue more work, reached in this same walk.
    for (size_t i = 0; i < actionItemQueueList.size(); ++i) {
        // A held-back item is stepped over and stays queued, whereas an occupied page ends the
        // walk for all that follow. With a window (3) and a tutorial (4) queued, the window runs
        // first; if it occupies the page before returning, the tutorial stays for a later pass.
        if (!ShouldFilterActionItemInvoke(actionItemQueueList[i])) continue;
        if (IsMainPageOccupy()) return;
        // Marked before the call, so an action that throws is dropped too and not repeated by the
        // next pass.
        actionItemQueueList[i].isRemove = true;
        // Runs from a copy, since the action may queue more work and make the vector move its
        // items.
        Action action = actionItemQueueList[i].action;
        if (action) action();
    }
}

}  // namespace game
