#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Text.h"

namespace game {

// One digit wheel of the publicity window: two stacked texts that roll one digit per step, speeding up, running at
// full speed and slowing down until the wheel stops on its target.
class PublicityWheel {
public:
    enum class Front { O = 0, T = 1 };

    eng::Text* textO = nullptr;
    eng::Text* textT = nullptr;
    std::vector<float> toMaxSpeed;
    std::vector<float> toMinSpeed;
    float maxSpeed = 0.03f;
    float upPosY = 100;
    float centerPosY = 0;
    float downPosY = -100;
    Front front = Front::O;
    int digit = 0;

    // The step lengths, in order, of a turn from the shown digit to target.
    std::vector<float> StepsTo(int target) const;
    // Full-speed steps of a turn from `current` (before the speed-up) to target.
    int FullSpeedSteps(int target, int current) const;
    // One step of length v: the next digit rolls in from above.
    void Step(float v);
};

}  // namespace game
