#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/data/RefField.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/orders/OrderSystemItemParent.h"
#include "game/features/orders/orders/OrderSystemParticulars.h"
#include "game/state/records/Order.h"

namespace game {

// The order board: a tile per order that is not deleted and the details of the selected one. Closing it after a
// claim sends the courier.
class OrderSystemWindow : public WindowBase {
public:
    eng::Ref<OrderSystemItemParent> itemMgr;
    eng::Ref<OrderSystemParticulars> particularsMgr;
    eng::Ref<eng::Button> maskBtn;
    eng::Ref<eng::Button> exitBtn;
    eng::RoutineHandle initCo;
    std::vector<Order> items;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("itemMgr", itemMgr);
        v("particularsMgr", particularsMgr);
        v("maskBtn", maskBtn);
        v("exitBtn", exitBtn);
    }

    // Binds the board and fills it; once. A board opened without it (the main page's order button opens windows by
    // key only) does it when it starts, so its exit and mask always close it.
    void Init();
    void Start() override;
    // Rebuilds the board and selects the order (-1: the first claimable one, else a random one).
    void ExistOrNotExistOrder(int itemId);
    void OnExitWindow(bool isMove);
    void OnCloseMaskBtn() override { OnExitWindow(true); }
    OrderSystemItem* GetRandomOrderItem() const { return itemMgr ? itemMgr->GetRandomOrderItem() : nullptr; }
    OrderSystemParticulars* GetParticularForTutorial() const { return particularsMgr.Get(); }
    void SelectOrder(OrderSystemItem& tile) { tile.OnTick(); }
    void OnTickOrderItem(const Order& order);
    void StopInitCo();
    void Remove() override;

private:
    void SendCourier();
    void OnExitByMask() { OnExitWindow(true); }

    bool inited_ = false;
};

}  // namespace game
