#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

// Children from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

    template <class V>
    void Reflect(V& v) {
        ReflectGroup(v);
    }
};

}  // namespace eng
