#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace eng {

// A component that draws into the world: it sits in the draw list by its sorting layer (by name) and order.
class Renderer : public Component, public Drawable {
public:
    std::string sortingLayerName = "Game";
    int sortingOrder = 0;

    // The layer's place in the drawing order; an unknown name warns once and draws on "Game".
    int SortingLayerIndex() const;
    DrawKey Key() const;
    // In a frame that is not drawn, what drawing this entry would have done to the scene besides pixels.
    virtual void Undrawn() const {}
    // Whether Undrawn does anything: frames that are not drawn call only those renderers.
    virtual bool HasUndrawnWork() const { return false; }

    template <class V>
    void ReflectSorting(V& v) {
        v("sortingLayerName", sortingLayerName);
        v("sortingOrder", sortingOrder);
    }

private:
    mutable std::string resolvedName_;
    mutable int resolvedIndex_ = -1;
};

}  // namespace eng
