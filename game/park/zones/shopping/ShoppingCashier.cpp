/*
 * Gives each check-out node one guest slot and hands out a timed use for it. Completing that use
 * frees the slot and then settles through the shelves device, which sets itself as payer.
 */
#include "game/park/zones/shopping/ShoppingCashier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/park/zones/shopping/ShoppingShelvesDevice.h"

namespace game {

void ShoppingCashier::Init() {
    // Slot i belongs to node i, so TryCheckOut can index both lists with one number.
    slots.assign(handlePosPoints.size(), nullptr);
    _uses.Warm(2 * slots.size());
    if (auto* waiter = shoppingWaiter.Get()) waiter->Init();
}

std::shared_ptr<GuestHandleWithPosResult> ShoppingCashier::TryCheckOut(Guest* guest) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) continue;
        PathFindingNode* node = handlePosPoints[i].Get();
        // A slot whose node is missing is passed over and never filled.
        if (!node) continue;
        slots[i] = guest;
        std::shared_ptr<FacilityUse> use = _uses.Take();
        use->duration = handleDuration;
        use->sitPos = node->transform().position();
        use->guest = guest;
        use->slot = i;
        use->complete = [self = eng::Ref<ShoppingCashier>(this), at = use.get()] {
            ShoppingCashier* cashier = self.Get();
            if (!cashier) return;
            // The slot is freed before the payer is checked, so a cashier with no payer yet still
            // becomes available again.
            cashier->FreeSlot(at->slot);
            if (cashier->payer) cashier->payer->InteractAndSettleComplete(at->guest, nullptr);
        };
        return use;
    }
    return nullptr;
}

void ShoppingCashier::FreeSlot(size_t index) {
    if (index < slots.size()) slots[index] = nullptr;
}

void ShoppingCashier::InteractWithGuest(Guest*) {
    if (auto* waiter = shoppingWaiter.Get()) waiter->PlayWelcome();
}

PathFindingNode* ShoppingCashier::GetFreeHandlePosNode() const {
    for (size_t i = 0; i < slots.size() && i < handlePosPoints.size(); ++i)
        if (!slots[i]) return handlePosPoints[i].Get();
    return nullptr;
}

}  // namespace game
