#pragma once
#include <string>

#include "engine/core/SmallFunction.h"

#include "engine/core/Vector.h"
#include "game/guests/ski/SkiAniEnum.h"
#include "game/guests/ski/SkiType.h"

namespace game {

class Guest;

// One run: the clip state to play, where the skier must stand when it starts, and what to call when it ends.
struct SkiAniData {
    std::string aniName;
    eng::Vector3 startSkiPos;
    eng::SmallFunction<void()> complete;
    SkiType skiType = SkiType::High;
    SkiAniEnum skiAniEnum = SkiAniEnum::Null;
    bool isSkiFallDown = false;
    Guest* guest = nullptr;
    bool isSkiLowJumpAni = false;

    SkiAniData() = default;
    // Type, start position and jump flag come from the run table; any other value starts at the origin as High.
    SkiAniData(SkiAniEnum skiEnum, bool willFallDown);
};

}  // namespace game
