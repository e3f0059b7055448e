#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/guests/ski/SkiAniData.h"

namespace game {

// Spreads the beginner slope's skiers over its thirteen runs: each guest gets one of the least-used runs, and a
// guest who will fall never gets a jump run. A run stays counted from hand-out until it is given back.
class SkiLowPathMgr {
public:
    static constexpr int MAX_SKI_PATH_NUM = 10;

    SkiLowPathMgr();

    SkiAniData GetSkiAni(bool willFallDown);
    // No lower bound: a run given back twice counts below zero.
    void UnlockSkiAni(SkiAniEnum skiAniEnum);
    // The use count of a run (0 before the first hand-out).
    int UseCount(SkiAniEnum run) const;

private:
    void EnsureCounts();

    // Low1..Low10 then LowJump1..3: the order the pick walks, which a seeded game depends on.
    std::vector<std::pair<SkiAniEnum, int>> _skiAniLock;
    // Kept between picks so a pick needs no new room: the least-used runs, the pick's log line.
    std::vector<SkiAniEnum> _candidates;
    std::string _logLine;
};

}  // namespace game
