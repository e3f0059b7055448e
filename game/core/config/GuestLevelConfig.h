#pragma once

namespace game {

// One level of a guest kind: the experience to the next level and the kind's two profit fractions.
class GuestLevelConfig {
public:
    int guestId = 0;
    int guestLevel = 0;
    int upToNextLevelNeedExp = 0;
    float profit = 0;
    float attributeValue = 0;

    template <class V>
    void Reflect(V& v) {
        v("guestId", guestId);
        v("guestLevel", guestLevel);
        v("upToNextLevelNeedExp", upToNextLevelNeedExp);
        v("profit", profit);
        v("attributeValue", attributeValue);
    }
};

}  // namespace game
