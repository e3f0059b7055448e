#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// One needed material of the selected order: its icon and owned/needed, green when enough.
class OrderMaterialsItem : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Text> needMaterialTxt;
    BigNumItemData data;

    template <class V>
    void Reflect(V& v) {
        v("iconImg", iconImg);
        v("needMaterialTxt", needMaterialTxt);
    }

    void Init(const BigNumItemData& need);
    void SetMaterialIconImg();
    void SetNeedMaterialTxt();
};

}  // namespace game
