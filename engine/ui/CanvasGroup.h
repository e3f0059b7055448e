#pragma once
#include "engine/core/Component.h"

namespace eng {

// Fades, disables and hides from ray casts a whole UI subtree. Alpha multiplies down the tree; a group that
// ignores its parents starts afresh.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class V>
    void Reflect(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace eng
