#pragma once

namespace game {

// What the park scene and the collections tell the economy rules: the park's guest capacity and the level of
// the snow sculpture shown on a sculpture base (0 when none stands there).
class IParkProviders {
public:
    virtual ~IParkProviders() = default;
    virtual int GetParkMaxGuestNum() const = 0;
    virtual int GetSnowSculptureLevelOnBase(int baseDeviceId) const = 0;
};

}  // namespace game
