#pragma once
#include "game/state/handlers/MainTaskCtrlItemBase.h"

namespace game {

// Handle a number of guests' bad behaviours; they go on counting while the reward waits.
class MainTaskCtrlItemBadBehaviour : public MainTaskCtrlItemBase {
public:
    void BindEvent() override {
        Subscribe(EventMgr::Instance().completeGuestBadBehaviour, &MainTaskCtrlItemBadBehaviour::OnHandled);
    }
    void RemoveEvent() override {
        Unsubscribe(EventMgr::Instance().completeGuestBadBehaviour, &MainTaskCtrlItemBadBehaviour::OnHandled);
    }

private:
    void OnHandled(GuestBehaviorEnum, Guest*) { SetProgress(storage->progress + 1); }
};

}  // namespace game
