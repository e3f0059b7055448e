/*
 * Balances the beginner slope by counting how many times each run is handed out and not yet given
 * back. GetSkiAni draws at random among the allowed runs with the lowest count and raises the
 * winner's count; UnlockSkiAni lowers it again.
 */
#include "game/guests/ski/SkiLowPathMgr.h"

#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"

namespace game {

namespace {

bool IsJump(SkiAniEnum run) {
    return run == SkiAniEnum::ski_LowJump1 || run == SkiAniEnum::ski_LowJump2 || run == SkiAniEnum::ski_LowJump3;
}

constexpr const char* kFallPrefix = "是否存在负面事件:";
constexpr const char* kRunPrefix = "   播放动画:";
constexpr size_t kLongestRunName = 12;

}  // namespace

SkiLowPathMgr::SkiLowPathMgr() {
    EnsureCounts();
    _candidates.reserve(_skiAniLock.size());
    // The 5 is the length of "False", the longer of the two flag words. Lengths are in bytes,
    // which is what reserve needs for the non-ASCII prefixes.
    _logLine.reserve(std::char_traits<char>::length(kFallPrefix) + 5 + std::char_traits<char>::length(kRunPrefix) +
                     kLongestRunName);
}

// Two loops, because the high and ring runs (11 to 17) lie between the ten low runs and the three
// jumps.
void SkiLowPathMgr::EnsureCounts() {
    if (!_skiAniLock.empty()) return;
    for (int v = static_cast<int>(SkiAniEnum::ski_Low1); v <= static_cast<int>(SkiAniEnum::ski_Low10); ++v)
        _skiAniLock.emplace_back(static_cast<SkiAniEnum>(v), 0);
    for (int v = static_cast<int>(SkiAniEnum::ski_LowJump1); v <= static_cast<int>(SkiAniEnum::ski_LowJump3); ++v)
        _skiAniLock.emplace_back(static_cast<SkiAniEnum>(v), 0);
}

SkiAniData SkiLowPathMgr::GetSkiAni(bool willFallDown) {
    EnsureCounts();
    std::vector<SkiAniEnum>& candidates = _candidates;
    candidates.clear();
    // The first entry is ski_Low1, which is not a jump, so a falling guest's minimum does not
    // start from a run that is skipped below.
    int minimum = _skiAniLock.front().second;
    for (const auto& [run, count] : _skiAniLock) {
        if (willFallDown && IsJump(run)) continue;
        if (count == minimum) {
            candidates.push_back(run);
        } else if (count < minimum) {
            // A lower count discards the runs gathered so far. With counts 2, 1, 1 and 2 for the
            // rest, the list goes from Low1 to Low2, then to Low2 and Low3.
            minimum = count;
            candidates.assign(1, run);
        }
    }
    const SkiAniEnum chosen = RandomUtil::RandomInList(candidates).value_or(SkiAniEnum::ski_Low1);
    for (auto& entry : _skiAniLock)
        if (entry.first == chosen) ++entry.second;
    _logLine.assign(kFallPrefix).append(willFallDown ? "True" : "False").append(kRunPrefix).append(SkiAniName(chosen));
    LogUtil::Log(_logLine);
    return SkiAniData(chosen, willFallDown);
}

void SkiLowPathMgr::UnlockSkiAni(SkiAniEnum skiAniEnum) {
    EnsureCounts();
    for (auto& entry : _skiAniLock)
        if (entry.first == skiAniEnum) --entry.second;
}

int SkiLowPathMgr::UseCount(SkiAniEnum run) const {
    for (const auto& entry : _skiAniLock)
        if (entry.first == run) return entry.second;
    return 0;
}

}  // namespace game
