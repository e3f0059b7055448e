#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One stack of a material in the warehouse.
class WarehouseItem : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Text> itemNum;

    template <class V>
    void Reflect(V& v) {
        v("iconImg", iconImg);
        v("itemNum", itemNum);
    }

    void Init(const std::string& imgName, int num);
};

}  // namespace game
