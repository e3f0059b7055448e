/*
 * Builds the quick-upgrade list and controls when it may close. Init starts the pop-in, makes a
 * row per building from the hidden template and wires the mask. A mask tap plays the pop-out
 * before the dialog is destroyed, while a chosen building skips that animation through DestroyNow.
 */
#include "game/ui/upgrade/ConvenientUpgradeDialog.h"

#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void ConvenientUpgradeDialog::OnDestroy() {
    // A newer dialog may already have taken `instance` in Awake; its pointer must survive this
    // one's end.
    if (instance == this) instance = nullptr;
    _bubbleAnimCtrl.Remove();
}

void ConvenientUpgradeDialog::Init() {
    if (eng::Transform* container = animContainer.Get()) {
        _bubbleAnimCtrl.Init(*container);
        // The callback holds a Ref and tests it, since the dialog may be gone when the animation
        // ends.
        eng::Ref<ConvenientUpgradeDialog> self(this);
        _bubbleAnimCtrl.PlayInAnim([self] {
            if (ConvenientUpgradeDialog* dialog = self.Get()) dialog->canClose = true;
        });
    } else {
        // Without a container no pop-in would set the flag, and the mask could not close the
        // dialog.
        canClose = true;
    }
    upgrade_ui::Show(item, false);
    _buildingQuickUpgradeDataList = BuildingUpgradeRules::GetQuickUpgradeData();
    for (const BuildingQuickUpgradeData& data : _buildingQuickUpgradeDataList)
        if (auto* row = upgrade_ui::NewRow(item, itemFather.Get())) {
            row->Init(data, this);
            _rows.emplace_back(row);
        }
    if (eng::Button* b = maskCloseButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &ConvenientUpgradeDialog::OnMaskClose));
}

void ConvenientUpgradeDialog::OnMaskClose() {
    if (!canClose || _closing) return;
    _closing = true;
    eng::Ref<ConvenientUpgradeDialog> self(this);
    _bubbleAnimCtrl.PlayOutAnim([self] {
        if (ConvenientUpgradeDialog* dialog = self.Get()) dialog->DestroyNow();
    });
}

void ConvenientUpgradeDialog::DestroyNow() {
    _closing = true;
    // Cleared here rather than left to OnDestroy, so the dialog cannot be found through `instance`
    // once its destruction is requested.
    if (instance == this) instance = nullptr;
    eng::Object::Destroy(&gameObject());
}

ConvenientUpgradeItem* ConvenientUpgradeDialog::GetSkiLowBuildingItemForTutorial() {
    for (auto& row : _rows)
        if (row && row->buildingId == parkObjIdEnum::BuildingSkiLowBelt) return row.Get();
    return nullptr;
}

}  // namespace game
