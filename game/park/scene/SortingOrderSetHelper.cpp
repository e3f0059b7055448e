/*
 * Gives one sprite its draw order from its plain position height, using the same V3Util conversion
 * as SortingOrderMgr.
 */
#include "game/park/scene/SortingOrderSetHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/util/V3Util.h"

namespace game {

void SortingOrderSetHelper::SetSortingLayer() {
    auto* sprite = GetComponent<eng::SpriteRenderer>();
    if (!sprite) return;
    sprite->sortingOrder = V3Util::GetSortingOrderByY(transform().position().y);
    // This has to stay last: the component is destroyed here, so no member may be used after it.
    eng::Object::DestroyImmediate(this);
}

}  // namespace game
