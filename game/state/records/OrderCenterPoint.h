#pragma once

namespace game {

// The point on the order board where an order sits, saved as {"x":..,"y":..}.
class OrderCenterPoint {
public:
    float x = 0;
    float y = 0;

    template <class V>
    void Reflect(V& v) {
        v("x", x);
        v("y", y);
    }
};

}  // namespace game
