#pragma once

namespace game {

// What a guest card needs of the guest spawner: a burst of guests, one every 0.6 s.
class IGuestBurst {
public:
    virtual ~IGuestBurst() = default;
    virtual void GenerateGuestsByFunctionCard(int count) = 0;
};

}  // namespace game
