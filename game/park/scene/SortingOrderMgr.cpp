/*
 * Computes draw orders from height and writes them into the listed sprites and skeletons. Both
 * update methods go through OrderOf, so equal real heights give equal orders.
 */
#include "game/park/scene/SortingOrderMgr.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/util/V3Util.h"
#include "game/park/scene/SortingOrderFixer.h"

namespace game {

float SortingOrderMgr::GetRealY(const eng::Transform& t) {
    float y = t.position().y;
    // The fixer moves only the height used for ordering, not the object: y 2 with fixY -0.5 is
    // ordered as 1.5.
    if (const auto* fixer = t.gameObject().GetComponent<SortingOrderFixer>()) y += fixer->fixY;
    return y;
}

int SortingOrderMgr::OrderOf(const eng::Transform& t) { return V3Util::GetSortingOrderByY(GetRealY(t)); }

void SortingOrderMgr::UpdateAllItemsSortingOrder() {
    for (const auto& container : needToSetSortingOrderContainerList) {
        if (!container) continue;
        for (eng::SpriteRenderer* sprite : container->GetComponentsInChildren<eng::SpriteRenderer>()) {
            if (sprite->sortingLayerName != kOrderedLayer) continue;
            sprite->sortingOrder = OrderOf(sprite->transform());
        }
    }
}

void SortingOrderMgr::UpdateSkeListSortingOrder() {
    // Unlike the sprites, skeletons are listed one by one and no layer is checked; empty
    // references are skipped.
    for (const auto& ske : skeList)
        if (ske) ske->sortingOrder = OrderOf(ske->transform());
}

}  // namespace game
