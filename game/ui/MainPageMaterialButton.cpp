/*
 * Turns a tap into a camera move to the gathering zone, through the installed queries.
 */
#include "game/ui/MainPageMaterialButton.h"

#include "game/core/util/parkObjIdEnum.h"
#include "game/ui/IMainPageQueries.h"

namespace game {

void MainPageMaterialButton::OnClicked() {
    IMainPageQueries::Get().FocusByParkObjId(static_cast<int>(parkObjIdEnum::MaterialGatherZone));
}

}  // namespace game
