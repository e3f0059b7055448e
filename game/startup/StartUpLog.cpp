/*
 * Writes start-up progress to the engine's info log, prefixed for recognition.
 */
#include "game/startup/StartUpLog.h"

#include "engine/core/Log.h"

namespace game {

void StartUpLog::Step(const std::string& step) {
    eng::Log::Info(kPrefix + step);
}

}  // namespace game
