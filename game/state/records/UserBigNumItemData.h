#pragma once
#include "game/core/records/BigNumItemData.h"

namespace game {

// One owned item; uuid is the entry number handed out when the item was first mentioned.
class UserBigNumItemData : public BigNumItemData {
public:
    int uuid = 0;

    UserBigNumItemData() = default;
    UserBigNumItemData(int id, BigNumber bigNumber, int uuid_) : BigNumItemData(id, bigNumber), uuid(uuid_) {}

    template <class V>
    void Reflect(V& v) {
        BigNumItemData::Reflect(v);
        v("uuid", uuid);
    }
};

}  // namespace game
