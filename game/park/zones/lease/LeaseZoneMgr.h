#pragma once
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/time/IntervalTimer.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/lease/LeaseZoneQueue.h"
#include "game/state/records/BuildingDTO.h"

namespace game {

class Guest;
class ILeaseGuest;

// The ski rental: one line per counter, served once a second; no waiting area and no fullness check.
class LeaseZoneMgr : public ZoneInstance<LeaseZoneMgr> {
public:
    static constexpr float kServeSeconds = 1;
    static constexpr const char* kNoLineLog = "没有适合排的队伍，顾客走了";

    std::vector<eng::Ref<eng::GameObject>> queuePathFindingNodeContainerList;
    std::vector<eng::Ref<eng::SkeletonAnimation>> waiterSkeAnimList;
    eng::Ref<eng::SpriteRenderer> counter;
    std::shared_ptr<IntervalTimer> _timer;
    std::vector<std::shared_ptr<LeaseZoneQueue>> _queueList;
    std::shared_ptr<BuildingDTO> _buildingDto;

    void Awake() override;
    void OnDestroy() override;
    void Init();
    // The counter the guest joined; null when no open counter has room.
    LeaseZoneQueue* TryStartWaitingForLine(ILeaseGuest* behaviourCtrl);
    void IntervalHandleLeasing();

    // The first tutorial: counter 0, its head slot, and the waiters and counter lifted above the tutorial mask.
    LeaseZoneQueue* GetFirstQueueForTutorial() const { return _queueList.empty() ? nullptr : _queueList[0].get(); }
    eng::Vector3 GetEnterPointForTutorial() const;
    void SetSortingOrderLayerForTutorial() { SetTutorialLayer("UIEffect"); }
    void ResumeSortingOrderLayerForTutorial() { SetTutorialLayer("Game"); }

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("queuePathFindingNodeContainerList", queuePathFindingNodeContainerList);
        v("waiterSkeAnimList", waiterSkeAnimList);
        v("counter", counter);
    }

private:
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);
    void OnGuestRemove(Guest* guest);
    void SetTutorialLayer(const char* layer);

    // The open queues of a line-up; sized at Init.
    std::vector<LeaseZoneQueue*> _openQueues;
};

}  // namespace game
