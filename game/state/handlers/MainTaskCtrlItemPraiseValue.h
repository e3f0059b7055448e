#pragma once
#include "game/state/handlers/MainTaskCtrlItemBase.h"

namespace game {

// Receive an amount of praise; praise goes on counting while the reward waits.
class MainTaskCtrlItemPraiseValue : public MainTaskCtrlItemBase {
public:
    void BindEvent() override {
        Subscribe(EventMgr::Instance().receivePraise, &MainTaskCtrlItemPraiseValue::OnReceivePraise);
    }
    void RemoveEvent() override {
        Unsubscribe(EventMgr::Instance().receivePraise, &MainTaskCtrlItemPraiseValue::OnReceivePraise);
    }

private:
    void OnReceivePraise(float value) { SetProgress(storage->progress + value); }
};

}  // namespace game
