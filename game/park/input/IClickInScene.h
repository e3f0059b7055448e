#pragma once

namespace game {

// A tappable scene object; it sits beside the 2D box collider that says where it can be tapped.
class IClickInScene {
public:
    virtual ~IClickInScene() = default;
    virtual void OnClick() = 0;
};

}  // namespace game
