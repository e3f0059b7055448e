/*
 * Forwards quick-upgrade calls to the QuickUpdateCanvas component on the canvas passed in; the
 * adapter stores nothing, so Ring looks the component up per call, and a canvas without one is
 * logged and the call then does nothing.
 */
#include "game/startup/QuickUpdateCanvasAdapter.h"

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"

namespace game {

QuickUpdateCanvas* QuickUpdateCanvasAdapter::Ring(eng::GameObject& canvas) {
    auto* ring = canvas.GetComponent<QuickUpdateCanvas>();
    if (!ring) LogUtil::LogErr("quick upgrade: the canvas " + canvas.name() + " carries no ring");
    return ring;
}

void QuickUpdateCanvasAdapter::Init(eng::GameObject& canvas, int id) {
    if (QuickUpdateCanvas* ring = Ring(canvas)) ring->Init(parkObjIdEnum(id));
}

void QuickUpdateCanvasAdapter::CreateButtons(eng::GameObject& canvas) {
    if (QuickUpdateCanvas* ring = Ring(canvas)) ring->CreateButtons();
}

}  // namespace game
