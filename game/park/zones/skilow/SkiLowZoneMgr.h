#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/events/EventTypes.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/guests/ski/SkiLowPathMgr.h"
#include "game/park/framework/IGetInteractCompleteEvent.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/skilow/SkiLowZoneBelt.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"

namespace game {

class Guest;
class ISkiLowGuest;
class ISkiRunGuest;

// The beginner slope (zone 10001): two belts, each with its line and moving places; the runs store their
// earnings at the slope house (20030) until the player taps it.
class SkiLowZoneMgr : public ZoneInstance<SkiLowZoneMgr>, public IGetInteractCompleteEvent {
public:
    std::vector<eng::Ref<PathFindingNode>> queueEnterNode;
    std::vector<eng::Ref<eng::GameObject>> queueNodesContainer;
    bool canBeltReceiveGuest = true;
    eng::Ref<DeviceStoreCoinPropertyHandler> storeCoinPropertyHandler;
    std::vector<eng::Ref<SkiLowZoneBelt>> conveyorBelt;
    PlainEvent interactCompleteEvent;
    SkiLowPathMgr skiLowPathMgr;

    void Awake() override;
    void OnDestroy() override;
    void Init();
    // Chooses and reserves a belt for a guest; null when both lines are full.
    SkiLowZoneBelt* GetLessGuestBelt();
    // The least-used run, never a jump run for a guest who will fall; counted until given back.
    SkiAniData GetSkiAni(bool willFallDown) { return skiLowPathMgr.GetSkiAni(willFallDown); }
    // Stores the run's earnings at 20030 and plays the coins at the skier (no text).
    void StartSki(ISkiRunGuest* guest);
    PlainEvent& GetInteractCompleteEvent() override { return interactCompleteEvent; }

    eng::Vector3 GetQueueFirstPointForTutorial() const;
    void PauseBeltForTutorial() { canBeltReceiveGuest = false; }
    void ResumeBeltForTutorial() { canBeltReceiveGuest = true; }
    void AcceptGuestInFirstLineUpPointForTutorial(ISkiLowGuest* guest);
    // The first belt's line; null when the slope has no belt.
    CommonObjLineUpMgr* GetFirstBeltLineUpForTutorial() const;
    // Every guest of the first belt's line above the tutorial's mask ("UIEffect") and back.
    void HighLightAllGuestInQueue();
    void ResumeAllGuestInQueueHighLight();
    eng::Vector3 GetGuestFallPosForTutorial() const { return {8.24f, -9.26f, 0}; }

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("queueEnterNode", queueEnterNode);
        v("queueNodesContainer", queueNodesContainer);
        v("storeCoinPropertyHandler", storeCoinPropertyHandler);
        v("conveyorBelt", conveyorBelt);
    }

private:
    SkiLowZoneBelt* Belt(size_t i) const;
    // A guest taken out of the scene leaves its line or its place.
    void OnGuestRemove(Guest* guest);
};

}  // namespace game
