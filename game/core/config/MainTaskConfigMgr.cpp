/*
 * Loads the task table and finds a task by scanning for the first row with its id.
 */
#include "game/core/config/MainTaskConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/util/LogUtil.h"

namespace game {

MainTaskConfigMgr& MainTaskConfigMgr::Instance() { return eng::SingletonInstance<MainTaskConfigMgr>(); }

void MainTaskConfigMgr::Init() { ConfigTable::Load(AssetNameEnum::cfgMainTask, _configs); }

const MainTaskConfig* MainTaskConfigMgr::GetConfigById(int id) const {
    auto config = ConfigTable::FindFirst(_configs, [&](const auto& c) { return c.id == id; });
    // The log does not end the call: the null still goes back, so a caller stepping past the last
    // task must check for it.
    if (!config) LogUtil::LogErr("main task not found, id: " + std::to_string(id));
    return config;
}

}  // namespace game
