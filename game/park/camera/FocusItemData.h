#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/data/JsonField.h"
#include "engine/data/RefField.h"
#include "game/park/camera/FocusLevelEnum.h"

namespace game {

// One row of a focus table: where a zone, building or device is and how far to zoom for it.
struct FocusItemData {
    int parkObjIdEnum = 0;
    eng::Ref<eng::GameObject> obj;
    eng::Vector2 offset;
    FocusLevelEnum orzSizeLevel = FocusLevelEnum::Normal;

    template <class V>
    void Reflect(V& v) {
        v("parkObjIdEnum", parkObjIdEnum);
        v("obj", obj);
        v("offset", offset);
        v("orzSizeLevel", orzSizeLevel);
    }
};

}  // namespace game
