#pragma once
#include <vector>

#include "game/guests/leisure/sculpture/GuestSnowSculptureStepBase.h"

namespace game {

class PathFindingNode;
class SnowSculptureBaseDevice;

// Inside the hall: a drawn number of sculptures, each watched from a free spot of its base for a while, paid when
// the watch ends. A base whose spots are all taken when its turn comes is skipped.
class GuestSnowSculptureStep2 : public GuestSnowSculptureStepBase {
public:
    using GuestSnowSculptureStepBase::GuestSnowSculptureStepBase;
    std::vector<SnowSculptureBaseDevice*> snowSculptureBaseList;
    int curWatchIndex = 0;
    SnowSculptureBaseDevice* curSnowSculptureBase = nullptr;
    PathFindingNode* curWatchPoint = nullptr;
    bool isWatching = false;

    void Enter() override;
    // Gives back the spot held (the guest is going away).
    void LetGo();
    // How many sculptures to look for: an index drawn from the first `free` weights, plus one.
    static int DrawWatchNum(int free);

private:
    void TryEnterSnowSculptureExhibitionArea();
    void TryToWatchNextOne();
    void WatchSnowSculpture();
    void OnArriveAtWatchPoint();
    void RandomChangeWatchPose();
    void OnWatchEnd();

public:
    void ResetForLife() override;
};

}  // namespace game
