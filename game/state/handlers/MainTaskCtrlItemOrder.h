#pragma once
#include "game/state/handlers/MainTaskCtrlItemBase.h"

namespace game {

// Finish a number of orders, counted over the whole game (orders finished before the task began count too).
class MainTaskCtrlItemOrder : public MainTaskCtrlItemBase {
public:
    float GetCurProgressWhenInit() override;
    void BindEvent() override { Subscribe(EventMgr::Instance().rewardOrder, &MainTaskCtrlItemOrder::OnRewardOrder); }
    void RemoveEvent() override {
        Unsubscribe(EventMgr::Instance().rewardOrder, &MainTaskCtrlItemOrder::OnRewardOrder);
    }

private:
    void OnRewardOrder() { SetProgress(GetCurProgressWhenInit()); }
};

}  // namespace game
