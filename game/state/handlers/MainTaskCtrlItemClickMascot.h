#pragma once
#include "game/state/handlers/MainTaskCtrlItemBase.h"

namespace game {

// Tap the mascot a number of times; taps go on counting while the reward waits.
class MainTaskCtrlItemClickMascot : public MainTaskCtrlItemBase {
public:
    void BindEvent() override {
        Subscribe(EventMgr::Instance().clickMascotToGenGuest, &MainTaskCtrlItemClickMascot::OnClickMascot);
    }
    void RemoveEvent() override {
        Unsubscribe(EventMgr::Instance().clickMascotToGenGuest, &MainTaskCtrlItemClickMascot::OnClickMascot);
    }

private:
    void OnClickMascot();
};

}  // namespace game
