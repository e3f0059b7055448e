#pragma once
#include "engine/core/Component.h"
#include "game/park/input/IClickInScene.h"

namespace game {

// The warehouse building in the park; a tap opens the warehouse window.
class WarehouseZone : public eng::Component, public IClickInScene {
public:
    void OnClick() override;
};

}  // namespace game
