#pragma once
#include "engine/core/Component.h"
#include "engine/data/JsonField.h"

namespace game {

// Corrects the height its object is ordered by: real y = position y + fixY.
class SortingOrderFixer : public eng::Component {
public:
    float fixY = 0;

    template <class V>
    void Reflect(V& v) {
        v("fixY", fixY);
    }
};

}  // namespace game
