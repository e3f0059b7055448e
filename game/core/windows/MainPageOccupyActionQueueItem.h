#pragma once
#include <functional>

#include "game/core/windows/MainPageOccupyActionType.h"

namespace game {

// One deferred action of the main-page queue; isRemove is set once it has been taken to run.
struct MainPageOccupyActionQueueItem {
    MainPageOccupyActionType mainPageOccupyActionType = MainPageOccupyActionType::NoOccupy;
    std::function<void()> action;
    bool isRemove = false;
};

}  // namespace game
