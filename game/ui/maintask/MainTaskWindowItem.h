#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"

namespace game {

// A reward cell of the main-task window: the item's picture and amount.
class MainTaskWindowItem : public eng::Component {
public:
    eng::Ref<eng::Image> itemImage;
    eng::Ref<eng::Text> itemValueText;

    template <class V>
    void Reflect(V& v) {
        v("itemImage", itemImage);
        v("itemValueText", itemValueText);
    }

    void Init(const std::string& itemImageName, const BigNumber& value);
};

}  // namespace game
