#pragma once
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/framework/BuildingBase.h"

namespace game {

// A building drawn in two sprites, the top and the bottom of its house: the images 0 and 1 of its phase, set
// directly when it starts and swapped through the upgrade transform effect after an upgrade.
class TwoSpriteHouse : public BuildingBase {
public:
    eng::Ref<eng::SpriteRenderer> houseTop;
    eng::Ref<eng::SpriteRenderer> houseBottom;

    // With the effect, the loaded sprite is set when the swap completes; without, once loaded.
    void ShowHouse(bool isUpgrade);

    template <class V>
    void ReflectHouse(V& v) {
        v("houseTop", houseTop);
        v("houseBottom", houseBottom);
    }
};

}  // namespace game
