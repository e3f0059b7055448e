/*
 * Passes the tap on to the installed developer tool services.
 */
#include "game/ui/dev/FuncTest.h"

#include "game/ui/dev/IDevToolServices.h"

namespace game {

void FuncTest::Act() {
    IDevToolServices::Get().OpenFunctionalCardWindow();
}

}  // namespace game
