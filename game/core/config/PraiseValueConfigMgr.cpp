/*
 * Fills two tables in Init(), the praise bands and the guests' praise lines, and answers lookups
 * over them. Results are pointers into those tables, so they must not be kept across a reload.
 * Which lines can be drawn depends on the predicate given to SetGuestUnlockedPredicate().
 */
#include "game/core/config/PraiseValueConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/util/RandomUtil.h"

namespace game {

PraiseValueConfigMgr& PraiseValueConfigMgr::Instance() { return eng::SingletonInstance<PraiseValueConfigMgr>(); }

void PraiseValueConfigMgr::Init() {
    ConfigTable::Load(AssetNameEnum::cfgPraiseValue, _configs);
    ConfigTable::Load(AssetNameEnum::cfgAcceptPraiseValueGuestWord, _acceptPraiseValueGuestWordConfigs);
}

const PraiseValueConfig* PraiseValueConfigMgr::GetConfigByPraiseValue(float praiseValue) const {
    // Band limits are inclusive integers, so the fraction is dropped first: with bands 0-9 and
    // 10-19, 9.7 becomes 9 and falls in the first instead of between the two.
    int p = static_cast<int>(praiseValue);
    auto band = ConfigTable::FindFirst(_configs, [&](const auto& c) { return c.rangeMin <= p && p <= c.rangeMax; });
    if (band || _configs.empty()) return band;
    return &_configs.front();
}

float PraiseValueConfigMgr::GetMaxProfitAddition() const {
    // Reads the last row without comparing, so it is the maximum only while the rows ascend by
    // percentage.
    return _configs.empty() ? 0 : _configs.back().profitPercent;
}

std::vector<const AcceptPraiseValueGuestWordConfig*> PraiseValueConfigMgr::GetThreeRandomAcceptPraiseValueGuestWord()
    const {
    std::vector<const AcceptPraiseValueGuestWordConfig*> eligible;
    // Until a predicate is set, no line is eligible.
    for (const auto& line : _acceptPraiseValueGuestWordConfigs)
        if (_isGuestUnlocked && _isGuestUnlocked(line.guestId)) eligible.push_back(&line);
    return RandomUtil::RandomMoreInList(eligible, 3, 3);
}

}  // namespace game
