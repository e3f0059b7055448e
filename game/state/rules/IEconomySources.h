#pragma once
#include <optional>

namespace game {

// What the park scene and the sculpture collection tell the economy rules.
class IEconomySources {
public:
    virtual ~IEconomySources() = default;
    // The park's guest capacity as the scene holds it.
    virtual int GetParkMaxGuestNum() const = 0;
    // The sculpture standing on a sculpture base; nothing when the scene has no such base object.
    virtual std::optional<int> GetSnowSculptureIdOnBase(int baseDeviceId) const = 0;
    // The number of sculptures on show and the summed level profit of those sculptures.
    virtual int GetCurShowSnowSculptureNum() const = 0;
    virtual float GetCurShowSnowSculptureProfit() const = 0;
};

}  // namespace game
