#pragma once
#include "engine/core/Component.h"

namespace game {

// Orders its own object's sprite once by its height (no fixer) and then removes itself; without a sprite it
// does nothing and stays.
class SortingOrderSetHelper : public eng::Component {
public:
    void SetSortingLayer();
};

}  // namespace game
