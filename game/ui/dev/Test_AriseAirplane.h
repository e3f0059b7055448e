#pragma once
#include "game/ui/dev/DevButton.h"

namespace game {

// Sends the money airplane now, counted as one more airplane start.
class Test_AriseAirplane : public DevButton {
protected:
    void Act() override;
};

}  // namespace game
