#include "game/park/zones/shopping/ShoppingCashier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/park/zones/shopping/ShoppingShelvesDevice.h"

namespace game {

void ShoppingCashier::Init() {
    slots.assign(handlePosPoints.size(), nullptr);
    if (auto* waiter = shoppingWaiter.Get()) waiter->Init();
}

std::shared_ptr<GuestHandleWithPosResult> ShoppingCashier::TryCheckOut(Guest* guest) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) continue;
        PathFindingNode* node = handlePosPoints[i].Get();
        if (!node) continue;
        slots[i] = guest;
        eng::Ref<ShoppingCashier> self(this);
        return std::make_shared<GuestHandleWithPosResult>(handleDuration, [self, i, guest] {
            ShoppingCashier* cashier = self.Get();
            if (!cashier) return;
            cashier->FreeSlot(i);
            if (cashier->payer) cashier->payer->InteractAndSettleComplete(guest, nullptr);
        }, node->transform().position());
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
