#pragma once
#include <string>

namespace game {

// The hand-made runs; each value's name is also the name of its clip state.
enum class SkiAniEnum {
    Null = 0,
    ski_Low1 = 1,
    ski_Low2,
    ski_Low3,
    ski_Low4,
    ski_Low5,
    ski_Low6,
    ski_Low7,
    ski_Low8,
    ski_Low9,
    ski_Low10,
    ski_high1 = 11,
    ski_high2,
    ski_high3,
    ski_high4,
    ski_ring1 = 15,
    ski_ring2,
    ski_ring3,
    ski_LowJump1 = 18,
    ski_LowJump2,
    ski_LowJump3,
};

// "ski_Low1" for ski_Low1 and so on; "Null" for Null and for values outside the list.
std::string SkiAniName(SkiAniEnum run);

}  // namespace game
