#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/core/Transform.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/BiddingDTO.h"

namespace game {

class BiddingItem;

// The merchant's three offers as cards, one marked as recommended, each with a sign button.
class BiddingWindow : public WindowBase {
public:
    eng::Ref<eng::Transform> itemContent;
    eng::Ref<BiddingItem> item;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("itemContent", itemContent);
        v("item", item);
    }

    void Init();
    static int GetRecommendID(const std::vector<BiddingDTO>& biddingCons);
    const std::vector<eng::Ref<BiddingItem>>& Cards() const { return _cards; }

private:
    std::vector<eng::Ref<BiddingItem>> _cards;
};

}  // namespace game
