#pragma once
#include "game/ui/SavedParkMainPageQueries.h"

namespace game {

// The main page's questions about the airplane and publicity events, answered by their managers; the rest as before.
class BubbleEventsMainPageQueries : public SavedParkMainPageQueries {
public:
    GatherCount GetAirplaneBubbles() override;
    GatherCount GetPublicityBubbles() override;
    bool TryStartAirplaneEvent() override;
    bool TryStartPublicityEvent() override;
    void LookAtTheAirplane() override;
    bool IsAirplaneNull() override;
};

}  // namespace game
