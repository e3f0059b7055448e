/*
 * Shows one gate as locked, closed or briefly open, depending on the saved line count. Init and
 * OnUpgrade first refresh isUnLock and then the appearance, in that order, because the appearance
 * is chosen from that flag. The loaded open and closed sprites are kept, so OpenGateMachine can
 * swap them without loading again.
 */
#include "game/park/zones/ticket/TicketZoneGateMachine.h"

#include "game/core/time/TimeMgr.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/state/handlers/BuildingDataHandler.h"

namespace game {

eng::SpriteRenderer* TicketZoneGateMachine::Renderer() const {
    eng::GameObject* gate = gateMachine.Get();
    return gate ? gate->GetComponent<eng::SpriteRenderer>() : nullptr;
}

void TicketZoneGateMachine::Init() {
    BuildingBase::Init();
    RefreshLock();
    ShowAppearance(false);
}

void TicketZoneGateMachine::OnUpgrade() {
    // All four gates are building 20000: the first one plays the building's phase presentation, once.
    if (serialNum == 1)
        BuildingBase::OnUpgrade();
    else
        BuildingBase::Init();
    RefreshLock();
    ShowAppearance(true);
}

// A saved level of 2 unlocks the gates with serial numbers 1 and 2, while 3 and 4 stay locked.
void TicketZoneGateMachine::RefreshLock() {
    isUnLock = BuildingDataHandler::Instance().GetBuildingPropertyLevel(static_cast<int>(buildingId()),
                                                                       static_cast<int>(PropertyIdEnum::LineNum)) >=
               serialNum;
}

void TicketZoneGateMachine::ShowAppearance(bool withEffect) {
    eng::Ref<TicketZoneGateMachine> self(this);
    if (!isUnLock) {
        PhaseSprite::LoadAndShow(Renderer(), kLockedSprite, false);
        return;
    }
    const std::vector<std::string> img = GetImg();
    // Both images are needed; with fewer, the current sprite stays. Index 0 is the closed gate and
    // index 1 the open one.
    if (img.size() < 2) return;
    PhaseSprite::Load(img[1], [self](PhaseSprite::SpritePtr sprite) {
        if (auto* gate = self.Get()) gate->_openDoorImg = std::move(sprite);
    });
    PhaseSprite::Load(img[0], [self, withEffect](PhaseSprite::SpritePtr sprite) {
        // The gate is looked up again when the sprite arrives, and the result is dropped if the
        // gate is gone by then.
        auto* gate = self.Get();
        if (!gate) return;
        gate->_closeDoorImg = sprite;
        PhaseSprite::Show(gate->Renderer(), sprite, withEffect);
    });
}

void TicketZoneGateMachine::OpenGateMachine() {
    eng::SpriteRenderer* renderer = Renderer();
    if (!renderer || !TimeMgr::instance) return;
    // Without a loaded open sprite the picture simply does not change; the closing step is still
    // scheduled.
    if (_openDoorImg) renderer->sprite = _openDoorImg;
    eng::Ref<TicketZoneGateMachine> self(this);
    TimeMgr::instance->DelayDo(kOpenSeconds, [self] {
        auto* gate = self.Get();
        if (!gate) return;
        if (auto* r = gate->Renderer(); r && gate->_closeDoorImg) r->sprite = gate->_closeDoorImg;
    });
}

}  // namespace game
