#pragma once
#include "engine/core/Component.h"

namespace game {

// Put on an object when it first occupies the main page: if the object goes before releasing, its going
// releases it, so a forgotten release cannot hold the page for the rest of the run.
class MainPageOccupier : public eng::Component {
public:
    void OnDestroy() override;
};

}  // namespace game
