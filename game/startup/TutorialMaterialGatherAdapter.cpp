/*
 * Lets the material tutorial work with the glacier forest site in the park and with the gathering
 * window. Site calls fetch the building anew through TheSite, and window calls find their
 * component through WindowOf. Either lookup may fail, and then getters return null or an empty
 * entry and commands do nothing.
 */
#include "game/startup/TutorialMaterialGatherAdapter.h"

#include "engine/core/GameObject.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/materials/GatherMaterialItem.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"

namespace game {
namespace {

// The zone is fixed to GlacierForest, so all site methods act on the same building.
GatherMaterialArchitecture* TheSite() {
    MaterialGatherMgr* mgr = MaterialGatherMgr::instance;
    return mgr ? mgr->GetArchitectureByType(MaterialZoneIdEnum::GlacierForest) : nullptr;
}

// Null marks a window of another kind, which IsGatherWindow relies on.
GatherMaterialWindow* WindowOf(eng::GameObject& window) { return window.GetComponent<GatherMaterialWindow>(); }

}  // namespace

eng::GameObject* TutorialMaterialGatherAdapter::Site() {
    GatherMaterialArchitecture* site = TheSite();
    return site ? &site->gameObject() : nullptr;
}

PlainEvent* TutorialMaterialGatherAdapter::SiteClickEvent() {
    GatherMaterialArchitecture* site = TheSite();
    // Points into the site itself, so it is valid only as long as the building exists.
    return site ? &site->onClick : nullptr;
}

// Calls the site's click handler directly, so no real touch is needed.
void TutorialMaterialGatherAdapter::ClickSite() {
    if (GatherMaterialArchitecture* site = TheSite()) site->OnClick();
}

// Changes only the look used while the site is not unlocked; ResumeSiteLockedLookLayer is its
// counterpart.
void TutorialMaterialGatherAdapter::SetSiteLockedLookLayer(const std::string& layer) {
    if (GatherMaterialArchitecture* site = TheSite()) site->SetNotUnlockObjSortingOrder(layer);
}

void TutorialMaterialGatherAdapter::ResumeSiteLockedLookLayer() {
    if (GatherMaterialArchitecture* site = TheSite()) site->ResumeNotUnlockObjSortingOrder();
}

bool TutorialMaterialGatherAdapter::IsGatherWindow(eng::GameObject& window) { return WindowOf(window) != nullptr; }

eng::GameObject* TutorialMaterialGatherAdapter::MaterialBoard(eng::GameObject& window) {
    GatherMaterialWindow* w = WindowOf(window);
    GatherMaterialPlaceMgr* board = w ? w->GetMaterialBoardLForTutorial() : nullptr;
    return board ? &board->gameObject() : nullptr;
}

eng::GameObject* TutorialMaterialGatherAdapter::MaterialList(eng::GameObject& window) {
    GatherMaterialWindow* w = WindowOf(window);
    // The list reference is tested as well as the window, since it may be unset in a valid window.
    return w && w->GmItemMgr ? &w->GmItemMgr->gameObject() : nullptr;
}

TutorialMaterialEntry TutorialMaterialGatherAdapter::FirstMaterialEntry(eng::GameObject& window) {
    GatherMaterialWindow* w = WindowOf(window);
    GatherMaterialItem* item = w ? w->GetFirstMaterialItemForTutorial() : nullptr;
    if (!item) return {};
    // The entry pairs the item's object with its button; the button may be null even when the
    // object is set, so check both.
    return {&item->gameObject(), item->btn.Get()};
}

eng::Button* TutorialMaterialGatherAdapter::FreeQuickBtn(eng::GameObject& window) {
    GatherMaterialWindow* w = WindowOf(window);
    return w ? w->freeQuickBtn.Get() : nullptr;
}

eng::Button* TutorialMaterialGatherAdapter::GainBtn(eng::GameObject& window) {
    GatherMaterialWindow* w = WindowOf(window);
    return w ? w->gainBtn.Get() : nullptr;
}

}  // namespace game
