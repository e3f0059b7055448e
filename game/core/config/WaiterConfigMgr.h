#pragma once
#include <vector>

#include "game/core/config/WaiterConfig.h"

namespace game {

// The two waiters, written in code.
class WaiterConfigMgr {
public:
    static WaiterConfigMgr& Instance();

    // Appends the two rows.
    void Init();

    const WaiterConfig* GetWaiterConfigById(int id) const;
    // A new list of the waiter ids in row order.
    std::vector<int> GetAllWaiterIdList() const;

private:
    std::vector<WaiterConfig> _waiterConfigs;
};

}  // namespace game
