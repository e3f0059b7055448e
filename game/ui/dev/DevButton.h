#pragma once
#include "engine/core/Component.h"

namespace game {

// Base of the single-purpose developer buttons: the button on the same object runs Act when tapped, and the
// object hides itself when the developer tools are off.
class DevButton : public eng::Component {
public:
    void Awake() override;

protected:
    virtual void Act() = 0;
};

}  // namespace game
