/*
 * Thin wrappers that put the engine's pointer test and clock behind one input helper.
 */
#include "game/park/input/InputUtil.h"

#include "engine/core/Clock.h"
#include "engine/ui/EventSystem.h"

namespace game {

bool InputUtil::IsClickOnUI(eng::Vector2 pos) { return eng::EventSystem::IsPointOverUI(pos); }

int64_t InputUtil::GetTimeStamp() { return eng::Clock::UtcNow(); }

}  // namespace game
