#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "game/core/records/TreasureHuntClearanceRewardDto.h"
#include "game/core/records/ViewAwardType.h"

namespace eng {
class Sprite;
class Transform;
}  // namespace eng

namespace game {

// What the hunt needs of its neighbours on the same floor: rewarded ads, analytics, the effect service and the
// sculpture collection; start-up installs the game's. Every callback arrives on the main thread and never within the call; callers bind them to
// the window or tile that asked, so nothing runs once that is gone.
class ITreasureHuntServices {
public:
    using Action = std::function<void()>;

    virtual ~ITreasureHuntServices() = default;

    // Shows a rewarded ad for the placement; exactly one of the two callbacks runs.
    virtual void WatchRewardAd(int adBtnPos, Action success, Action fail) = 0;
    // The hunt's analytics events (the catalogue sends some of them once a day only).
    virtual void OpenHuntWindow() = 0;
    virtual void UseHuntCardTimes() = 0;
    // Today's start count, capped at 3.
    virtual void CompleteHuntTimes(int times) = 0;
    // How a run ended: 0-4 lost on level 1-5, 5-9 left on level 1-5, 10 cleared, 11 none of these.
    virtual void HuntResult(int huntResult) = 0;
    virtual void HuntGoButtonShow() = 0;
    virtual void HuntGoButtonClicked() = 0;
    virtual void HuntReviveButtonShow() = 0;
    virtual void HuntReviveButtonClicked() = 0;
    // The picture name of a sculpture in the illustrated book; empty when it is unknown.
    virtual std::string GetSnowSculptureImg(int sculptureId) = 0;
    // Developer reset of the collection: every sculpture locked at level 1, the sculpture chest back to level 1,
    // the illustrated book's statistics recounted.
    virtual void ResetSnowSculptures() = 0;

    // The level-reward effect towards `target`; `complete` when it ends.
    virtual void PlayPassLevelAwardEffect(const TreasureHuntClearanceRewardDto& reward, ViewAwardType mode,
                                          eng::Transform* target, Action complete) = 0;
    // `num` copies of a reward's picture fly from `from` to `to` (world positions); `eachArrive` per copy,
    // `firstArrive` after the first and `complete` after the last.
    virtual void PlayFlyGainEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 from, eng::Vector3 to, int num,
                                   Action eachArrive, Action firstArrive, Action complete) = 0;
    // The icon of an extra step flies to the step text.
    virtual void PlayAddMovesEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 from, eng::Vector3 to,
                                    Action complete) = 0;
    // The end flights of the collected coins (to the coin counter) and materials (to the bottom buttons), each with
    // its tile's picture; a null picture means that kind was not collected.
    virtual void PlayEndFlights(std::shared_ptr<eng::Sprite> coin, std::shared_ptr<eng::Sprite> material) = 0;
    // A vessel breathes when a reward reaches it.
    virtual void PlayBreathEffect(eng::Transform* target) = 0;
};

}  // namespace game
