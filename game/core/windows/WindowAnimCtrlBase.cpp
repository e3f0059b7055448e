/*
 * Stores the animated window in a Ref that derived controllers can reach.
 */
#include "game/core/windows/WindowAnimCtrlBase.h"

#include "game/core/windows/WindowBase.h"

namespace game {

WindowAnimCtrlBase::WindowAnimCtrlBase(WindowBase* window) : _window(window) {}

}  // namespace game
