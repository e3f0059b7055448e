#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/FacilityUse.h"
#include "game/park/framework/KeptHandleResults.h"
#include "game/park/zones/shopping/ShoppingWaiter.h"
#include "game/state/records/GuestHandleWithPosResult.h"

namespace game {

class Guest;
class ShoppingShelvesDevice;

// The shop's cashier: one guest per check-out node; a check-out pays through the shelves device.
class ShoppingCashier : public eng::Component {
public:
    std::vector<eng::Ref<PathFindingNode>> handlePosPoints;
    eng::Ref<ShoppingWaiter> shoppingWaiter;
    std::vector<Guest*> slots;
    float handleDuration = 1;
    ShoppingShelvesDevice* payer = nullptr;

    void Init();
    // The first empty slot for the guest; null when every slot is taken.
    std::shared_ptr<GuestHandleWithPosResult> TryCheckOut(Guest* guest);
    void InteractWithGuest(Guest* guest);
    PathFindingNode* GetFreeHandlePosNode() const;
    bool IsFree() const { return GetFreeHandlePosNode() != nullptr; }
    float GetDuration() const { return handleDuration; }
    void SetHandleDuration(float d) { handleDuration = d; }
    void InitUnlock(bool isUnlock) { gameObject().SetActive(isUnlock); }

    template <class V>
    void Reflect(V& v) {
        v("handlePosPoints", handlePosPoints);
        v("shoppingWaiter", shoppingWaiter);
    }

private:
    void FreeSlot(size_t index);

    KeptHandleResults<FacilityUse> _uses;
};

}  // namespace game
