/*
 * Declares the shared holder of the function card rows, which Init fills and the getters read
 * without changing.
 */
#pragma once
#include <vector>

#include "game/core/config/FunctionCardConfig.h"

namespace game {

// The function card table.
class FunctionCardConfigMgr {
public:
    static FunctionCardConfigMgr& Instance();

    void Init();

    const FunctionCardConfig* GetItemConfigById(int itemId) const;
    // Refers to the live table, so a later Init changes what the caller sees; the id list below is
    // a separate copy.
    const std::vector<FunctionCardConfig>& GetAllFunctionCardConfigs() const { return _functionCardConfigs; }
    std::vector<int> GetAllFunctionCardItemIdList() const;

private:
    std::vector<FunctionCardConfig> _functionCardConfigs;
};

}  // namespace game
