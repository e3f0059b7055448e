#pragma once
#include <string>
#include <vector>

#include "game/core/config/GuestClassEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// One kind of guest: its texts, look and the park objects it gives tips about.
class GuestConfig {
public:
    int id = 0;
    std::string guestName;
    parkObjIdEnum unlockParkObjId = parkObjIdEnum::None;
    // Age text, height in cm, key of a further trait.
    std::vector<std::string> propertyDesc;
    std::string introduce;
    std::string unlockWord;
    std::string skin;
    std::vector<parkObjIdEnum> giveTipsUnlockId;
    std::string attributeLabel;
    std::string attributeDesc;
    GuestClassEnum guestClass = GuestClassEnum::None;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("guestName", guestName);
        v("unlockParkObjId", unlockParkObjId);
        v("propertyDesc", propertyDesc);
        v("introduce", introduce);
        v("unlockWord", unlockWord);
        v("skin", skin);
        v("giveTipsUnlockId", giveTipsUnlockId);
        v("attributeLabel", attributeLabel);
        v("attributeDesc", attributeDesc);
        v("guestClass", guestClass);
    }
};

}  // namespace game
