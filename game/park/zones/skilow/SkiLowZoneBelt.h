#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/zones/skilow/SkiLowHouse.h"
#include "game/park/zones/skilow/SkiLowZoneBeltItem.h"
#include "game/park/zones/skilow/SkiLowZoneQueue.h"

namespace game {


// One conveyor belt of the beginner slope (both report device 34120): its line, its row of moving places and
// the guests walking to it.
class SkiLowZoneBelt : public DeviceBase {
public:
    eng::Ref<PathFindingNode> beltTopPoint;
    eng::Ref<PathFindingNode> beltBottomPoint;
    eng::Ref<eng::SpriteRenderer> beltSprite;
    std::vector<eng::Ref<SkiLowZoneBeltItem>> itemList;
    parkObjIdEnum beltDeviceId = parkObjIdEnum::DeviceBelt1;
    int beltId = 0;
    float beltMoveSpeed = 1;
    eng::Ref<SkiLowHouse> house;
    eng::Ref<PathFindingNode> queueEnterNode;
    bool isBeltUnlock = false;
    SkiLowZoneQueue _queueObjMgr;
    int willComeGuestNum = 0;

    parkObjIdEnum deviceId() const override { return beltDeviceId; }
    void Init(PathFindingNode* queueEnterPoint, eng::GameObject* queuePointsContainer);
    PathFindingNode* GetEnterPoint() const { return queueEnterNode.Get(); }
    bool TryEnterSkiLowZoneQueue(ISkiLowGuest* guest);
    int GetQueueGuestNum() const { return willComeGuestNum + _queueObjMgr.GetGuestNum(); }
    bool IsQueueFull() const { return _queueObjMgr.IsFull(); }
    ISkiLowGuest* TryReceiveOneGuestByBeltItem();
    eng::Vector3 GetPlayCoinEffectPos(Guest* guest) override;
    void OnUpgrade() override;
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) override;
    float GetBeltMoveSpeed() const { return beltMoveSpeed; }
    void MarkGuestWillCome() { ++willComeGuestNum; }
    // Opens places by the number of open places over both belts (they interleave, first belt first).
    void InitBeltItemUnlock();
    // `open` places over both belts: place j of the first belt is open when open > 2j, of the second when
    // open > 2j + 1; the second belt opens from 2 on.
    void OpenPlaces(int open);
    // The house's rider counter.
    void ChangeRiders(int delta);
    void StartAllMoves();

    template <class V>
    void Reflect(V& v) {
        v("beltTopPoint", beltTopPoint);
        v("beltBottomPoint", beltBottomPoint);
        v("beltSprite", beltSprite);
        v("itemList", itemList);
        v("beltId", beltId);
        v("house", house);
    }

private:
    void ShowBeltSprite(bool withEffect);
};

}  // namespace game
