#pragma once
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/util/SceneInstance.h"

namespace eng {
class Transform;
}

namespace game {

// Orders the park's static sprites and skeletons by height. The orders are stored with the map (bake_paths writes
// them), so nothing here runs in play.
class SortingOrderMgr : public SceneInstance<SortingOrderMgr> {
public:
    static constexpr const char* kOrderedLayer = "Game";

    std::vector<eng::Ref<eng::GameObject>> needToSetSortingOrderContainerList;
    std::vector<eng::Ref<eng::SkeletonAnimation>> skeList;

    void Init() {}

    // The object's height plus the fixY of its SortingOrderFixer, if it has one.
    static float GetRealY(const eng::Transform& t);
    static int OrderOf(const eng::Transform& t);
    // Every active "Game" sprite in the containers and their children; other layers are left alone.
    void UpdateAllItemsSortingOrder();
    void UpdateSkeListSortingOrder();

    template <class V>
    void Reflect(V& v) {
        v("needToSetSortingOrderContainerList", needToSetSortingOrderContainerList);
        v("skeList", skeList);
    }
};

}  // namespace game
