/*
 * Enters the guest generator and the guest in the type registry by name, then has RegisterSkiTypes
 * add its own.
 */
#include "game/guests/GuestTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/ski/SkiTypes.h"

namespace game {

void RegisterGuestTypes() {
    eng::TypeRegistry::Register<GuestGenMgr>("GuestGenMgr");
    eng::TypeRegistry::Register<Guest>("Guest");
    RegisterSkiTypes();
}

}  // namespace game
