/*
 * Hands the tap straight to the installed developer tool services.
 */
#include "game/ui/dev/Test_AriseAirplane.h"

#include "game/ui/dev/IDevToolServices.h"

namespace game {

void Test_AriseAirplane::Act() {
    IDevToolServices::Get().StartMoneyAirplane();
}

}  // namespace game
