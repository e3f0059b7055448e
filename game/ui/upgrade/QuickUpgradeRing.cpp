/*
 * Starts a ring from the prototype held by the bottom bar, and refuses while another ring exists.
 * Init runs before the camera flight, because CreateButtons needs the config and position it
 * stores.
 */
#include "game/ui/upgrade/QuickUpgradeRing.h"

#include "engine/data/TemplateInstantiator.h"
#include "game/core/util/LogUtil.h"
#include "game/ui/GameUI.h"
#include "game/ui/upgrade/BottomButtonBar.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"

namespace game {

void QuickUpgradeRing::FocusOnUpdateBuilding(parkObjIdEnum buildingId) {
    BottomButtonBar* bar = BottomButtonBar::instance;
    QuickUpdateCanvas* prototype = bar ? bar->quickUpdateCanvas.Get() : nullptr;
    if (!prototype || QuickUpdateCanvas::instance) {
        LogUtil::LogErr("quick upgrade: no ring to open");
        return;
    }
    if (GameUI::instance) GameUI::instance->LockFullScreen(5);
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(prototype->gameObject(), nullptr);
    auto* ring = copy ? copy->GetComponent<QuickUpdateCanvas>() : nullptr;
    if (!ring) return;
    copy->SetActive(true);
    ring->Init(buildingId);
    eng::Ref<QuickUpdateCanvas> ref(ring);
    // The ring may be gone by the time the camera arrives, so it is held by Ref; the screen is
    // unlocked either way.
    IUpgradePark::Get().FocusByParkObjId(buildingId, [ref] {
        if (GameUI::instance) GameUI::instance->UnlockFullScreen();
        if (QuickUpdateCanvas* opened = ref.Get()) opened->CreateButtons();
    });
}

}  // namespace game
