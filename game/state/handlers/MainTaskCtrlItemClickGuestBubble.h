#pragma once
#include "game/state/handlers/MainTaskCtrlItemBase.h"

namespace game {

// Tap a number of guests' bubbles; taps go on counting while the reward waits.
class MainTaskCtrlItemClickGuestBubble : public MainTaskCtrlItemBase {
public:
    void BindEvent() override {
        Subscribe(EventMgr::Instance().clickBubble, &MainTaskCtrlItemClickGuestBubble::OnClickBubble);
    }
    void RemoveEvent() override {
        Unsubscribe(EventMgr::Instance().clickBubble, &MainTaskCtrlItemClickGuestBubble::OnClickBubble);
    }

private:
    void OnClickBubble() { SetProgress(storage->progress + 1); }
};

}  // namespace game
