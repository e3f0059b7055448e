#pragma once
#include "game/guests/behaviours/ticket/TicketStepBase.h"

#include "engine/core/Vector.h"

namespace game {

// Asks the office for a place in a line (or the waiting area) and walks where the office sends the guest.
class TicketStep2 : public TicketStepBase {
public:
    explicit TicketStep2(GuestTicketOfficeBehaviourCtrl* ctrl);
    void Enter() override;
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
    void GoToBufferArea(eng::Vector3 pos);

private:
    // The walk to the line, from where the guest stands; kept so its lists are reused.
    PathData _walk;

public:
    void ResetForLife() override;
};

}  // namespace game
