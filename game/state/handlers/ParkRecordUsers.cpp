/*
 * Gives access to the one shared list of record receivers.
 */
#include "game/state/handlers/ParkRecordUsers.h"

#include "engine/core/Singleton.h"

namespace game {

ParkRecordUsers& ParkRecordUsers::Instance() { return eng::SingletonInstance<ParkRecordUsers>(); }

}  // namespace game
