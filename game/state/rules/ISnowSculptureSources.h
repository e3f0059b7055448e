#pragma once
#include <optional>

namespace game {

// What the sculpture collection tells the economy rules: which sculpture stands on a pedestal and what the shown
// sculptures add to the income. A slot of its own, apart from the scene's capacity answer.
class ISnowSculptureSources {
public:
    virtual ~ISnowSculptureSources() = default;
    // The sculpture standing on a sculpture pedestal; nothing when none stands there.
    virtual std::optional<int> GetSnowSculptureIdOnBase(int baseDeviceId) const = 0;
    // The number of sculptures on show and the summed level profit of those sculptures.
    virtual int GetCurShowSnowSculptureNum() const = 0;
    virtual float GetCurShowSnowSculptureProfit() const = 0;
};

}  // namespace game
