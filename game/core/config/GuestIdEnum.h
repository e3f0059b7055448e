#pragma once

namespace game {

// The guest kinds (ids of the guest table).
enum class GuestIdEnum : int {
    CollegeBoy = 60000,
    HighSchoolGirl = 60001,
    HipHopPoet = 60002,
    WhiteCollar = 60003,
    Programmer = 60004,
    Writer = 60005,
    Journalist = 60006,
    MuscleMan = 60007,
    LittleBoy = 60100,
    LittleGirl = 60101,
};

}  // namespace game
