/*
 * Chooses a bidding window from the contract's state and asks WindowMgr to show it; the window's
 * Init runs in the callback, once the window exists.
 */
#include "game/features/events/BiddingWindowOpener.h"

#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/BiddingWindow.h"
#include "game/features/events/BiddingWindowGather.h"
#include "game/features/events/BiddingWindowWait.h"

namespace game {

namespace {

template <class T>
void Open(const char* key) {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<T>(key, [](T* window) {
        if (window) window->Init();
    });
}

}  // namespace

void BiddingWindowOpener::OpenForContract() {
    if (!BiddingTaskDataHandler::Instance().IsSigned()) {
        Open<BiddingWindow>(WindowPrefabKeyEnum::biddingWindow);
        return;
    }
    OpenForSignedContract();
}

void BiddingWindowOpener::OpenForSignedContract() {
    // GetRestTime also gives -1 when no contract is signed, which would land in the collect
    // branch, so OpenForContract tests IsSigned first.
    if (BiddingTaskDataHandler::Instance().GetRestTime() <= 0)
        Open<BiddingWindowGather>(WindowPrefabKeyEnum::biddingWindowGather);
    else
        Open<BiddingWindowWait>(WindowPrefabKeyEnum::biddingWindowWait);
}

}  // namespace game
