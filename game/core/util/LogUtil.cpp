/*
 * Passes the game's three log levels on to the engine's log, adding nothing to the text.
 */
#include "game/core/util/LogUtil.h"

#include "engine/core/Log.h"

namespace game {

void LogUtil::Log(const std::string& content) { eng::Log::Info(content); }
void LogUtil::LogWarn(const std::string& content) { eng::Log::Warning(content); }
void LogUtil::LogErr(const std::string& content) { eng::Log::Error(content); }

}  // namespace game
