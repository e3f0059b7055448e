/*
 * Defines the two waiters in code and serves them by id or as a list of ids. Ids start at 0, so 0
 * is a real waiter and can't stand for "none"; an unknown id gives null.
 */
#include "game/core/config/WaiterConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/ConfigTable.h"

namespace game {

WaiterConfigMgr& WaiterConfigMgr::Instance() { return eng::SingletonInstance<WaiterConfigMgr>(); }

void WaiterConfigMgr::Init() {
    // Without this a second Init() would list each waiter id twice.
    _waiterConfigs.clear();
    _waiterConfigs.emplace_back(0, "WaiterBoy");
    _waiterConfigs.emplace_back(1, "WaiterGirl");
}

const WaiterConfig* WaiterConfigMgr::GetWaiterConfigById(int id) const {
    return ConfigTable::FindFirst(_waiterConfigs, [&](const auto& c) { return c.id == id; });
}

std::vector<int> WaiterConfigMgr::GetAllWaiterIdList() const {
    std::vector<int> ids;
    for (const auto& waiter : _waiterConfigs) ids.push_back(waiter.id);
    return ids;
}

}  // namespace game
