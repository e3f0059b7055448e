#include "game/guests/ski/SkiLowPathMgr.h"

#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"

namespace game {

namespace {

bool IsJump(SkiAniEnum run) {
    return run == SkiAniEnum::ski_LowJump1 || run == SkiAniEnum::ski_LowJump2 || run == SkiAniEnum::ski_LowJump3;
}

}  // namespace

void SkiLowPathMgr::EnsureCounts() {
    if (!_skiAniLock.empty()) return;
    for (int v = static_cast<int>(SkiAniEnum::ski_Low1); v <= static_cast<int>(SkiAniEnum::ski_Low10); ++v)
        _skiAniLock.emplace_back(static_cast<SkiAniEnum>(v), 0);
    for (int v = static_cast<int>(SkiAniEnum::ski_LowJump1); v <= static_cast<int>(SkiAniEnum::ski_LowJump3); ++v)
        _skiAniLock.emplace_back(static_cast<SkiAniEnum>(v), 0);
}

SkiAniData SkiLowPathMgr::GetSkiAni(bool willFallDown) {
    EnsureCounts();
    std::vector<SkiAniEnum> candidates;
    int minimum = _skiAniLock.front().second;
    for (const auto& [run, count] : _skiAniLock) {
        if (willFallDown && IsJump(run)) continue;
        if (count == minimum) {
            candidates.push_back(run);
        } else if (count < minimum) {
            minimum = count;
            candidates.assign(1, run);
        }
    }
    const SkiAniEnum chosen = RandomUtil::RandomInList(candidates).value_or(SkiAniEnum::ski_Low1);
    for (auto& entry : _skiAniLock)
        if (entry.first == chosen) ++entry.second;
    LogUtil::Log("是否存在负面事件:" + std::string(willFallDown ? "True" : "False") +
                 "   播放动画:" + SkiAniName(chosen));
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
