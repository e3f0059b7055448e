/*
 * Turns a run's enum value into the record a skier plays. SkiAniName finds the clip name by
 * position in kNames, while the constructor searches kRuns for the row with the same run value. A
 * new run therefore needs an entry in both tables, and in kNames it must stand at its enum value.
 */
#include "game/guests/ski/SkiAniData.h"

#include <array>

namespace game {

namespace {

struct RunRow {
    SkiAniEnum run;
    SkiType type;
    float x;
    float y;
    bool jump;
};

// Rows are matched by their run field, so their order does not matter. Null has no row.
constexpr std::array<RunRow, 20> kRuns{{
    {SkiAniEnum::ski_Low1, SkiType::Low, 18, -1, false},
    {SkiAniEnum::ski_Low2, SkiType::Low, 21, -2.6f, false},
    {SkiAniEnum::ski_Low3, SkiType::Low, 15.5f, 0, false},
    {SkiAniEnum::ski_Low4, SkiType::Low, 19.5f, -1, false},
    {SkiAniEnum::ski_Low5, SkiType::Low, 17, -0.5f, false},
    {SkiAniEnum::ski_Low6, SkiType::Low, 15.87f, -0.87f, false},
    {SkiAniEnum::ski_Low7, SkiType::Low, 19.52f, -2.49f, false},
    {SkiAniEnum::ski_Low8, SkiType::Low, 21.1f, -3.54f, false},
    {SkiAniEnum::ski_Low9, SkiType::Low, 19.11f, -1.95f, false},
    {SkiAniEnum::ski_Low10, SkiType::Low, 14.66f, -0.35f, false},
    {SkiAniEnum::ski_high1, SkiType::High, 8, 20, false},
    {SkiAniEnum::ski_high2, SkiType::High, 11.44f, 19.13f, false},
    {SkiAniEnum::ski_high3, SkiType::High, 12, 19, false},
    {SkiAniEnum::ski_high4, SkiType::High, 13, 18.5f, false},
    {SkiAniEnum::ski_ring1, SkiType::Ring, -1.48f, 14.6f, false},
    {SkiAniEnum::ski_ring2, SkiType::Ring, -0.07f, 14.82f, false},
    {SkiAniEnum::ski_ring3, SkiType::Ring, 1.41f, 15.26f, false},
    {SkiAniEnum::ski_LowJump1, SkiType::Low, 19.88f, -2.48f, true},
    {SkiAniEnum::ski_LowJump2, SkiType::Low, 17.24f, -0.81f, true},
    {SkiAniEnum::ski_LowJump3, SkiType::Low, 18.45f, -1.42f, true},
}};

// Indexed by enum value: ski_high1 is 11 and kNames[11] is its name, up to ski_LowJump3 at 20.
// Inserting a name in the middle would shift the names after it.
constexpr std::array<const char*, 21> kNames{
    "Null",      "ski_Low1",  "ski_Low2",  "ski_Low3",  "ski_Low4",     "ski_Low5",     "ski_Low6",
    "ski_Low7",  "ski_Low8",  "ski_Low9",  "ski_Low10", "ski_high1",    "ski_high2",    "ski_high3",
    "ski_high4", "ski_ring1", "ski_ring2", "ski_ring3", "ski_LowJump1", "ski_LowJump2", "ski_LowJump3"};

}  // namespace

std::string SkiAniName(SkiAniEnum run) {
    const int value = static_cast<int>(run);
    return value >= 0 && value < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(value)] : "Null";
}

// A value without a row still gets its name, enum value and fall flag; the other members keep
// their defaults. The fall flag is stored as passed, even for a jump run.
SkiAniData::SkiAniData(SkiAniEnum skiEnum, bool willFallDown)
    : aniName(SkiAniName(skiEnum)), skiAniEnum(skiEnum), isSkiFallDown(willFallDown) {
    for (const RunRow& row : kRuns) {
        if (row.run != skiEnum) continue;
        skiType = row.type;
        startSkiPos = {row.x, row.y, 0};
        isSkiLowJumpAni = row.jump;
        return;
    }
}

}  // namespace game
