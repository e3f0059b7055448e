#pragma once
#include "game/core/config/FunctionCardTypeId.h"

namespace game {

// One function card and its effect.
class FunctionCardConfig {
public:
    int itemId = 0;
    FunctionCardTypeId typeId = FunctionCardTypeId::None;
    bool isActiveUse = false;
    // Minutes; for a coin card, the minutes of park income one card pays.
    int effectiveTime = 0;
    // For a guest card, the guests it brings.
    int effectiveMultiple = 0;

    template <class V>
    void Reflect(V& v) {
        v("itemId", itemId);
        v("typeId", typeId);
        v("isActiveUse", isActiveUse);
        v("effectiveTime", effectiveTime);
        v("effectiveMultiple", effectiveMultiple);
    }
};

}  // namespace game
