/*
 * Fills the engine's type and method registries, which has to happen before a template or scene
 * file that uses these names is loaded.
 */
#include "game/core/windows/WindowTypes.h"

#include "engine/data/MethodRegistry.h"
#include "engine/data/TypeRegistry.h"
#include "game/core/windows/GameToast.h"
#include "game/core/windows/PageBase.h"
#include "game/core/windows/WindowAnimMgr.h"
#include "game/core/windows/WindowMgr.h"

namespace game {

void RegisterWindowTypes() {
    eng::TypeRegistry::Register<WindowMgr>("WindowMgr");
    eng::TypeRegistry::Register<WindowBase>("WindowBase");
    eng::TypeRegistry::Register<PageBase>("PageBase");
    eng::TypeRegistry::Register<GameToast>("GameToast");
    eng::TypeRegistry::Register<WindowAnimMgr>("WindowAnimMgr");
    // CloseWindow forwards to the virtual Close, so a derived window's own closing still runs.
    eng::MethodRegistry::Register<WindowBase>("WindowBase.CloseWindow", &WindowBase::CloseWindow);
}

}  // namespace game
