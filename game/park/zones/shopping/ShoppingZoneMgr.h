#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/state/records/GuestHandleWithPosResult.h"

namespace game {

class Guest;
class ShoppingCashier;
class ShoppingShelvesDevice;
class ShoppingShelvesUnit;
struct ShoppingNodeData;

// The shop: guests browse up to three free shelf spots, check out at the cashier and leave.
class ShoppingZoneMgr : public ZoneInstance<ShoppingZoneMgr> {
public:
    std::vector<eng::Ref<ShoppingShelvesUnit>> shelves;
    eng::Ref<ShoppingCashier> cashier;
    eng::Ref<PathFindingNode> enterPoint;
    eng::Ref<PathFindingNode> leavePoint;
    eng::Ref<ShoppingShelvesDevice> shoppingShelvesDeviceMgr;

    void Init();
    // Up to num free spots drawn at random without repetition; not reserved.
    std::vector<ShoppingNodeData*> GetTargetNumFreeShelves(int num) const;
    // The same draw into `drawn` (cleared first), which keeps its room between visits.
    void GetTargetNumFreeShelves(int num, std::vector<ShoppingNodeData*>& drawn) const;
    // A random check-out node, free or not.
    PathFindingNode* GetCheckOutPosNode() const;
    std::shared_ptr<GuestHandleWithPosResult> TryCheckOut(Guest* guest) const;
    PathFindingNode* GetEnterPoint() const { return enterPoint.Get(); }
    PathFindingNode* GetLeavePoint() const { return leavePoint.Get(); }

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("shelves", shelves);
        v("cashier", cashier);
        v("enterPoint", enterPoint);
        v("leavePoint", leavePoint);
        v("shoppingShelvesDeviceMgr", shoppingShelvesDeviceMgr);
    }

private:
    // The free spots of a draw; sized for every spot of the shop at Init.
    mutable std::vector<ShoppingNodeData*> _free;
};

}  // namespace game
