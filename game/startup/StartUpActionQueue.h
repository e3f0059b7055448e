#pragma once
#include <memory>

#include "game/core/util/ActionQueue.h"

namespace game {

// The three steps the park scene runs once its managers are up, each after the previous one calls back: the intro
// story with the first newcomer tutorial, a pending feature tutorial, the offline-profit window.
class StartUpActionQueue {
public:
    static std::shared_ptr<ActionQueue> Create();

    // On a first run the story plays and the camera moves to the last spawn point; on every run the first unpassed
    // newcomer tutorial starts, and the queue goes on once all four are passed.
    static void IntroStoryAndFirstTutorial(ActionQueue::Next next);
    static void PendingFeatureTutorial(ActionQueue::Next next);
    // Opens the offline-profit window when the time away reaches its threshold; the queue ends when it is removed.
    static void OfflineProfit(ActionQueue::Next next);

private:
    static void PlayStory();
    static void PlaceCameraOnLastSpawnPoint();
};

}  // namespace game
