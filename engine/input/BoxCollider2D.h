/*
 * A rectangular collider whose size is its full width and height, reflected together with the
 * inherited offset.
 */
#pragma once
#include "engine/input/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    template <class V>
    void Reflect(V& v) {
        v("offset", offset);
        v("size", size);
    }

protected:
    bool ContainsLocal(Vector2 local) const override;
};

}  // namespace eng
