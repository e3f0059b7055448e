#pragma once
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventTypes.h"
#include "game/effects/FlagEffect.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/guests/ski/SkiHighPathMgr.h"
#include "game/park/framework/IGetInteractCompleteEvent.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/skihigh/SkiHighZoneCableCar.h"
#include "game/park/zones/skihigh/SkiHighZoneQueue.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"

namespace game {

class Guest;
class ISkiHighGuest;
class ISkiRunGuest;

// The advanced slope (zone 10002): the cable-car line, the cable car and the house whose store (20040) collects
// the runs' earnings until the player taps it.
class SkiHighZoneMgr : public ZoneInstance<SkiHighZoneMgr>, public IGetInteractCompleteEvent {
public:
    eng::Ref<SkiHighZoneCableCar> cableCar;
    eng::Ref<eng::GameObject> queueEnterPoint;
    eng::Ref<eng::GameObject> queuePointContainer;
    eng::Ref<PathFindingNode> ToSkiLowStartNode;
    eng::Ref<PathFindingNode> ToSkiLowEndNode;
    eng::Ref<FlagEffect> flags;
    eng::Ref<SkiHighPathMgr> skiHighPathMgr;
    eng::Ref<DeviceStoreCoinPropertyHandler> storeCoinPropertyHandler;
    PlainEvent interactCompleteEvent;
    std::unique_ptr<SkiHighZoneQueue> _queueMgr;

    void Awake() override;
    void OnDestroy() override;
    void Init();
    eng::Vector3 GetQueueEnterPoint() const;
    // Puts the guest into the cable-car line; false when it is full.
    bool TryEnterSkiLowZoneQueue(ISkiHighGuest* guest);
    // One of the four runs at random, without a fall.
    SkiAniData GetRandomSkiAni() { return SkiHighPathMgr::GetSkiAni(); }
    // Stores the run's earnings at 20040 and plays coins and text at the skier.
    void StartSki(ISkiRunGuest* guest);
    PlainEvent& GetInteractCompleteEvent() override { return interactCompleteEvent; }

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("cableCar", cableCar);
        v("queueEnterPoint", queueEnterPoint);
        v("queuePointContainer", queuePointContainer);
        v("ToSkiLowStartNode", ToSkiLowStartNode);
        v("ToSkiLowEndNode", ToSkiLowEndNode);
        v("flags", flags);
        v("skiHighPathMgr", skiHighPathMgr);
        v("storeCoinPropertyHandler", storeCoinPropertyHandler);
    }

private:
    // A guest taken out of the scene leaves the line or its seat.
    void OnGuestRemove(Guest* guest);
};

}  // namespace game
