#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonGraphic.h"

namespace game {

// The hunt's skeletal animations on the interface: shown, played once on track 0 and told when done.
class TreasureHuntSkeleton {
public:
    // `done` runs when the animation completes, or at once when the skeleton or the animation is missing, so a
    // flow never waits for an animation that cannot play.
    static void PlayOnce(eng::SkeletonGraphic* skeleton, const std::string& name, std::function<void()> done);
    static void PlayLoop(eng::SkeletonGraphic* skeleton, const std::string& name);
};

}  // namespace game
