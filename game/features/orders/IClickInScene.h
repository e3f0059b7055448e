#pragma once

namespace game {

// A scene object that takes taps; the park's tap routing calls OnClick on the object under the finger.
class IClickInScene {
public:
    virtual ~IClickInScene() = default;
    virtual void OnClick() = 0;
};

}  // namespace game
