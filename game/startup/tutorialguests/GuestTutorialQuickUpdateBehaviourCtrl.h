#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"

namespace game {

// Itinerary step 504: a walker that only stands in the beginner slope's first belt line, facing up in its standing
// pose. The quick-upgrade tutorial puts it on its slot and takes it out again; a line asked to move it gets no
// movement and no completion, and the belts never seat it.
class GuestTutorialQuickUpdateBehaviourCtrl : public GuestBehaviourCtrlBase, public ISkiLowGuest {
public:
    static constexpr const char* kStandAnim = "stand_board1";

    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;

    void EnterBehaviour() override;
    void LineUpMoveToPos(const PathData&, std::function<void()>) override {}
    Guest* GetGuest() override { return _guest; }
    void EnterConveyorBelt(SkiLowZoneBeltItem*) override {}
    void OnArriveConveyorBeltTop() override {}
    bool IsTutorialQuickUpdateGuest() const override { return true; }

private:
    void OnArrive();
};

}  // namespace game
