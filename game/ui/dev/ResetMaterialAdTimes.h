#pragma once
#include "game/ui/dev/DevButton.h"

namespace game {

// Gives back today's forced-reward ads of the three material sites.
class ResetMaterialAdTimes : public DevButton {
protected:
    void Act() override;
};

}  // namespace game
