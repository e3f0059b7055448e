/*
 * Builds a renderer's sort key from its layer, order and world z, remembering the layer index
 * between frames.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"

namespace eng {

int Renderer::SortingLayerIndex() const {
    // Comparing names catches a changed sortingLayerName without a setter.
    if (resolvedIndex_ < 0 || resolvedName_ != sortingLayerName) {
        resolvedName_ = sortingLayerName;
        resolvedIndex_ = SortingLayers::IndexOrGame(sortingLayerName);
    }
    return resolvedIndex_;
}

DrawKey Renderer::Key() const { return {SortingLayerIndex(), sortingOrder, transform().position().z}; }

}  // namespace eng
