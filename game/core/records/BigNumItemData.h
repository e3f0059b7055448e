#pragma once
#include "game/core/util/BigNumber.h"
#include "game/core/records/ItemDataBase.h"

namespace game {

// An amount of one item: the unit of every cost, reward and price.
class BigNumItemData : public ItemDataBase {
public:
    static constexpr int COIN = 50000;
    static constexpr int EXP = 50001;

    BigNumber num;

    BigNumItemData() = default;
    BigNumItemData(int id, BigNumber bigNumber) : ItemDataBase(id), num(bigNumber) {}

    static BigNumItemData Get(int id, BigNumber bigNumber) { return {id, bigNumber}; }
    static BigNumItemData GetCoin(BigNumber n) { return {COIN, n}; }
    static BigNumItemData GetExp(BigNumber n) { return {EXP, n}; }

    template <class V>
    void Reflect(V& v) {
        ItemDataBase::Reflect(v);
        v("num", num);
    }
};

}  // namespace game
