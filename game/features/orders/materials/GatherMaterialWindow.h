#pragma once
#include "game/core/windows/WindowBase.h"
#include "game/state/records/MaterialZoneIdEnum.h"

namespace game {

class GatherMaterialWindow : public WindowBase {
public:
    void Init(MaterialZoneIdEnum zoneId) { (void)zoneId; }
};

}  // namespace game
