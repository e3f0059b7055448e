#pragma once

namespace game {

// Values of an item record's sub type that mark function cards.
class FuncCardSubType {
public:
    static constexpr int coinCard = 1;
    // Cards of this sub type and above are shown only; gaining them raises no card event.
    static constexpr int coinCardForShow = 21;
};

}  // namespace game
