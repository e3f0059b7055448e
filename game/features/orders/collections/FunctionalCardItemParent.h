#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/features/orders/collections/FunctionalCardItem.h"

namespace game {

// One row of up to four cards and the separator under it (shown only under a full row).
class FunctionalCardItemParent : public eng::Component {
public:
    eng::Ref<FunctionalCardItem> item;
    eng::Ref<eng::Transform> itemParent;
    eng::Ref<eng::GameObject> line;

    template <class V>
    void Reflect(V& v) {
        v("item", item);
        v("itemParent", itemParent);
        v("line", line);
    }

    void Init(const std::vector<FunctionCardDTO>& cardsData, FunctionalCardWindow* facade);
};

}  // namespace game
