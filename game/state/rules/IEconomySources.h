#pragma once

namespace game {

// What the park scene tells the economy rules.
class IEconomySources {
public:
    virtual ~IEconomySources() = default;
    // The park's guest capacity as the scene holds it.
    virtual int GetParkMaxGuestNum() const = 0;
};

}  // namespace game
