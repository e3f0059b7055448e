#include "game/core/events/EventMgr.h"

#include "engine/core/Singleton.h"

namespace game {

// Dropped and made anew by the engine's registry reset, so a simulated restart starts with empty channels.
EventMgr& EventMgr::Instance() { return eng::SingletonInstance<EventMgr>(); }

}  // namespace game
