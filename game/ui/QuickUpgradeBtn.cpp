/*
 * Hides the button at Init while its tutorial isn't passed; Show reveals it.
 */
#include "game/ui/QuickUpgradeBtn.h"

#include "game/state/handlers/TutorialDataHandler.h"

namespace game {

void QuickUpgradeBtn::Init() {
    if (!TutorialDataHandler::Instance().CheckHasSkiLowBeltLineUpTutorialPass()) gameObject().SetActive(false);
}

}  // namespace game
