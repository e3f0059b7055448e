#pragma once

namespace game {

// An item id; the root of the item records.
class ItemDataBase {
public:
    int itemId = 0;

    ItemDataBase() = default;
    explicit ItemDataBase(int id) : itemId(id) {}

    template <class V>
    void Reflect(V& v) {
        v("itemId", itemId);
    }
};

}  // namespace game
