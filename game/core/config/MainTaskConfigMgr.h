#pragma once
#include <vector>

#include "game/core/config/MainTaskConfig.h"

namespace game {

// The chain of main tasks.
class MainTaskConfigMgr {
public:
    static MainTaskConfigMgr& Instance();

    void Init();

    // Null with an error log for an unknown task.
    const MainTaskConfig* GetConfigById(int id) const;

private:
    std::vector<MainTaskConfig> _configs;
};

}  // namespace game
