#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

// A pointing finger put on something to tap (a button, the mascot, a bubble). It goes at the first tap on its
// target, after its delay, or with its parent, whichever comes first; removing it twice does nothing.
class MainTaskFinger : public eng::Component {
public:
    bool hasRemove = false;

    void SetPrent(eng::Transform* parent, eng::Vector3 localPos);
    // The sorting layer of the finger's own canvas; nothing without one.
    void SetSortingLayer(const std::string& sortingLayer);
    // Draws with its parent from now on.
    void DestroyCanvasAndFollowParentSortingLayer();
    void SetAutoDestroy(float delayTime);
    void Remove();
};

}  // namespace game
