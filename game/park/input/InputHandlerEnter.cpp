/*
 * Hands its own game object to InputHandlerMgr on Awake and keeps no state.
 */
#include "game/park/input/InputHandlerEnter.h"

#include "game/park/input/InputHandlerMgr.h"

namespace game {

void InputHandlerEnter::Awake() { InputHandlerMgr::Init(gameObject()); }

}  // namespace game
