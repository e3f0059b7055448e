/*
 * Adds one to the saved progress for each mascot tap and logs the new count against the total.
 */
#include "game/state/handlers/MainTaskCtrlItemClickMascot.h"

#include <sstream>

#include "game/core/util/LogUtil.h"

namespace game {

void MainTaskCtrlItemClickMascot::OnClickMascot() {
    float progress = storage->progress + 1;
    std::ostringstream line;
    line << progress << "---" << storage->totalProgress;
    LogUtil::Log(line.str());
    SetProgress(progress);
}

}  // namespace game
