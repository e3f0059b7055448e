/*
 * Declares the manager that ties the zone's scene objects to its two waiting lines. The scene
 * references are filled through Reflect, and Init then builds the queues and timers on top of
 * them. Guest behaviours join a line, read the walking points, and report entering and leaving
 * through the counters, which decide whether the next guest is let in.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/time/IntervalTimer.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/playsnow/PlayAreaQueue.h"
#include "game/park/zones/playsnow/RockingHorseDevice.h"
#include "game/park/zones/playsnow/SkiRingDevice.h"

namespace game {

class Guest;
class IEasyPlayGuest;
class IEasyPlayZoneDevice;

// The play-snow zone (10007): the kiddie area with its rocking horses and the snow-tube run, each with a line
// and an area that admits a limited number of guests, one a second.
class PlaySnowZoneMgr : public ZoneInstance<PlaySnowZoneMgr> {
public:
    // Locked horses are listed too; the limit and the random pick leave them out.
    std::vector<eng::Ref<RockingHorseDevice>> rockingHorses;
    eng::Ref<SkiRingDevice> skiRing;
    // The children of each container give the standing places of its line, read once in Init.
    eng::Ref<eng::GameObject> easyPlayZoneQueuePointContainer;
    eng::Ref<eng::GameObject> skiRingQueuePointContainer;
    // Both queues are null until Init, and until then the TryEnter methods return false.
    std::unique_ptr<EasyPlayZoneQueue> _easyPlayZoneQueue;
    std::unique_ptr<SkiRingQueue> _skiRingQueue;
    eng::Ref<eng::GameObject> playZoneEnterPoint;
    eng::Ref<eng::GameObject> easyPlayZoneEnterQueuePoint;
    eng::Ref<eng::GameObject> easyPlayZoneEnterInsidePoint;
    eng::Ref<eng::GameObject> easyPlayZoneOutInsidePoint;
    eng::Ref<eng::GameObject> skiRingZoneEnterInsidePoint;
    eng::Ref<eng::GameObject> skiRingZoneOutInsidePoint;
    eng::Ref<eng::GameObject> playZoneSnowRingLineEnter;
    // Guests now inside each area. The timers compare these with the limits, so a missed Remove
    // would keep a place taken for good, and a missed Add would let one guest too many in.
    int _curEasyPlayZoneGuestNum = 0;
    int _curSkiRingGuestNum = 0;
    // Kept so that OnDestroy can stop the ticking.
    std::shared_ptr<IntervalTimer> _easyPlayQueueTimer;
    std::shared_ptr<IntervalTimer> _skiRingQueueTimer;

    void Awake() override;
    void OnDestroy() override;
    void Init();

    // The point getters read the scene object's position at each call, so a moved point takes
    // effect at once.
    eng::Vector3 GetEasyPlayZoneEnterQueuePoint() const { return Pos(easyPlayZoneEnterQueuePoint); }
    eng::Vector3 GetEasyPlayZoneEnterInsidePoint() const { return Pos(easyPlayZoneEnterInsidePoint); }
    eng::Vector3 GetEasyPlayZoneOutInsiderPoint() const { return Pos(easyPlayZoneOutInsidePoint); }
    eng::Vector3 GetPlayZoneSnowRingLineEnter() const { return Pos(playZoneSnowRingLineEnter); }
    eng::Vector3 GetSkiRingZoneEnterInsidePoint() const { return Pos(skiRingZoneEnterInsidePoint); }
    eng::Vector3 GetSkiRingZoneOutInsiderPoint() const { return Pos(skiRingZoneOutInsidePoint); }
    eng::Vector3 GetPlayZoneEnterPoint() const { return Pos(playZoneEnterPoint); }

    // False means the guest was not taken into the line, because it refused the guest or does not
    // exist yet.
    bool TryEnterEasyPlayZoneQueue(IEasyPlayGuest* guest);
    bool TryEnterSkiRingQueue(IEasyPlayGuest* guest);
    // The counters are not clamped or checked against the limit; each Add needs exactly one
    // matching Remove.
    void AddCurEasyPlayZoneGuestNum() { ++_curEasyPlayZoneGuestNum; }
    void RemoveCurEasyPlayZoneGuestNum() { --_curEasyPlayZoneGuestNum; }
    void AddCurSkiRingGuestNum() { ++_curSkiRingGuestNum; }
    void RemoveCurSkiRingGuestNum() { --_curSkiRingGuestNum; }
    int GetCurEasyPlayZoneGuestNum() const { return _curEasyPlayZoneGuestNum; }
    int GetCurSkiRingGuestNum() const { return _curSkiRingGuestNum; }
    // This limit follows the unlocked horses, while the tube run's limit is a fixed GameConfig
    // value.
    int GetMaxEasyPlayZoneGuestNum() const;
    int GetMaxSkiRingGuestNum() const;
    // A free unlocked horse, uniformly at random; the slide and the swing are never offered.
    IEasyPlayZoneDevice* TryRandomGetOneNotFullEasyZoneDevice();
    // Null when the zone has no tube run assigned, so callers must check before starting a ride.
    SkiRing* TryRandomGetOneEmptySkiRing();

    template <class V>
    void Reflect(V& v) {
        // The quoted names are the keys under which the fields are visited, so renaming one would
        // break its link to existing scene data.
        ReflectBase(v);
        v("rockingHorses", rockingHorses);
        v("skiRing", skiRing);
        v("easyPlayZoneQueuePointContainer", easyPlayZoneQueuePointContainer);
        v("skiRingQueuePointContainer", skiRingQueuePointContainer);
        v("playZoneEnterPoint", playZoneEnterPoint);
        v("easyPlayZoneEnterQueuePoint", easyPlayZoneEnterQueuePoint);
        v("easyPlayZoneEnterInsidePoint", easyPlayZoneEnterInsidePoint);
        v("easyPlayZoneOutInsidePoint", easyPlayZoneOutInsidePoint);
        v("skiRingZoneEnterInsidePoint", skiRingZoneEnterInsidePoint);
        v("skiRingZoneOutInsidePoint", skiRingZoneOutInsidePoint);
        v("playZoneSnowRingLineEnter", playZoneSnowRingLineEnter);
    }

private:
    static eng::Vector3 Pos(const eng::Ref<eng::GameObject>& point);
    void OnGuestRemove(Guest* guest);

    // Holds plain pointers that are cleared and refilled at the start of each pick; they are not
    // meant to be read between picks.
    std::vector<IEasyPlayZoneDevice*> _keptFreeHorses;  // the pick's list, kept from pick to pick
};

}  // namespace game
