#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/data/TemplateFields.h"

namespace eng {

// A 2D area of an object for point queries, in the object's local space shifted by offset.
class Collider2D : public Component {
public:
    Collider2D();
    Vector2 offset;

    bool OverlapPoint(Vector2 world) const;
    // Creation order, so the most recently created collider wins a tie.
    uint64_t serial() const { return serial_; }

protected:
    virtual bool ContainsLocal(Vector2 local) const = 0;

private:
    uint64_t serial_;
};

}  // namespace eng
