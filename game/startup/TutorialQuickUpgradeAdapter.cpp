/*
 * Gives the belt line-up tutorial its tap targets in the quick-upgrade button, dialog and ring.
 * Each call reads the current instance, and an absent one gives an empty target, a null button or
 * no action.
 */
#include "game/startup/TutorialQuickUpgradeAdapter.h"

#include "engine/core/GameObject.h"
#include "game/ui/QuickUpgradeBtn.h"
#include "game/ui/upgrade/ConvenientUpgradeDialog.h"
#include "game/ui/upgrade/ConvenientUpgradeItem.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"

namespace game {

void TutorialQuickUpgradeAdapter::ShowQuickUpgradeBtn() {
    if (::game::QuickUpgradeBtn::instance) ::game::QuickUpgradeBtn::instance->Show();
}

// Inside this class the method's name hides the class of the same name, hence the ::game::
// qualifier on the type.
TutorialTapTarget TutorialQuickUpgradeAdapter::QuickUpgradeBtn() {
    ::game::QuickUpgradeBtn* button = ::game::QuickUpgradeBtn::instance;
    if (!button) return {};
    return {&button->gameObject(), button->GetClickBtnForTutorial()};
}

// One null test on the row covers both a closed dialog and a dialog without that row.
TutorialTapTarget TutorialQuickUpgradeAdapter::SkiLowBuildingRow() {
    ConvenientUpgradeDialog* dialog = ConvenientUpgradeDialog::instance;
    ConvenientUpgradeItem* row = dialog ? dialog->GetSkiLowBuildingItemForTutorial() : nullptr;
    if (!row) return {};
    return {&row->gameObject(), row->upgradeButton.Get()};
}

eng::Button* TutorialQuickUpgradeAdapter::RowUpgradeButton(eng::GameObject& row) {
    auto* item = row.GetComponent<ConvenientUpgradeItem>();
    return item ? item->upgradeButton.Get() : nullptr;
}

// Calls the row's click handler directly instead of going through its button.
void TutorialQuickUpgradeAdapter::ClickRow(eng::GameObject& row) {
    if (auto* item = row.GetComponent<ConvenientUpgradeItem>()) item->OnUpgradeButtonClicked();
}

// The ring counts as open for as long as its instance exists.
bool TutorialQuickUpgradeAdapter::IsRingOpen() { return QuickUpdateCanvas::instance != nullptr; }

TutorialTapTarget TutorialQuickUpgradeAdapter::BeltSpeedRingButton() {
    QuickUpdateCanvas* ring = QuickUpdateCanvas::instance;
    QuickUpdateCanvasPropertyUpgradeButton* speed = ring ? ring->GetSkiLowBeltSpeedItemForTutorial() : nullptr;
    if (!speed) return {};
    return {&speed->gameObject(), speed->upgradeButton.Get()};
}

}  // namespace game
