/*
 * Both steps ignore the canvas they are given and only write an error line; Init adds the park
 * object id to show which building asked.
 */
#include "game/park/camera/QuickUpdateCanvasUnwired.h"

#include <string>

#include "game/core/util/LogUtil.h"

namespace game {

void QuickUpdateCanvasUnwired::Init(eng::GameObject&, int parkObjIdEnum) {
    LogUtil::LogErr("quick upgrade: the ring's Init is not wired (park object " + std::to_string(parkObjIdEnum) + ")");
}

void QuickUpdateCanvasUnwired::CreateButtons(eng::GameObject&) {
    LogUtil::LogErr("quick upgrade: the ring's CreateButtons is not wired");
}

}  // namespace game
