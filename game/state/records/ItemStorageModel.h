#pragma once
#include <vector>

#include "game/state/records/UserBigNumItemData.h"

namespace game {

// The owned items ("svr/item_data.json"); entries are never removed.
class ItemStorageModel {
public:
    int curUUid = 0;
    std::vector<UserBigNumItemData> ownItems;

    template <class V>
    void Reflect(V& v) {
        v("curUUid", curUUid);
        v("ownItems", ownItems);
    }
};

}  // namespace game
