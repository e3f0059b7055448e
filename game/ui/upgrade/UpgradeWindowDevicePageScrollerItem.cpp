/*
 * Shows one device's levels as cells, four to a row, and switches between a folded row and the
 * full list. Init receives the sorted levels and shows the folded choice; each click on the button
 * replaces the cells, tweens the group's own height and has the page shift the groups below.
 * _isMoreState holds the state before the click until the handler's last line, and the steps in
 * between rely on that.
 */
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItem.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/DeviceConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/state/rules/DeviceRules.h"
#include "game/ui/upgrade/UpgradeUi.h"
#include "game/ui/upgrade/UpgradeWindowDevicePage.h"

namespace game {

void UpgradeWindowDevicePageScrollerItem::Init(const std::vector<const DeviceConfig*>& configs,
                                               UpgradeWindowDevicePage* page, int listId) {
    _deviceConfigs = configs;
    _upgradeWindowDevicePage = eng::Ref<UpgradeWindowDevicePage>(page);
    _listId = listId;
    // Without levels the group keeps parkObjId at None, shows no cells and binds no button.
    if (_deviceConfigs.empty()) return;
    parkObjId = _deviceConfigs.front()->deviceId;
    upgrade_ui::SetText(deviceGroupName, LocalizationMgr::GetText(_deviceConfigs.front()->typeName));
    // Up to four levels fill a single row, so there is nothing to unfold.
    upgrade_ui::Show(moreButton, _deviceConfigs.size() > 4);
    upgrade_ui::Show(item, false);
    ShowItems(GetFourItemConfigs(), false);
    if (eng::Button* b = moreButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &UpgradeWindowDevicePageScrollerItem::OnMoreButtonClicked));
}

int UpgradeWindowDevicePageScrollerItem::FirstOfFour(int n, int usingIndex) {
    if (n <= 4 || usingIndex < 0) return 0;
    // Near the end the window stops at the last four: with ten levels, index 3 shows 3 to 6, while
    // index 8 starts at 6 and shows 6 to 9.
    if (usingIndex >= n - 4) return n - 4;
    return usingIndex;
}

std::vector<const DeviceConfig*> UpgradeWindowDevicePageScrollerItem::GetFourItemConfigs() const {
    const int n = static_cast<int>(_deviceConfigs.size());
    if (n <= 4) return _deviceConfigs;
    int usingIndex = -1;
    // Scans from the highest level down, so the highest one in use wins should several report it;
    // if none is, the first four are shown.
    for (int i = n - 1; i >= 0 && usingIndex < 0; --i)
        if (DeviceRules::GetDeviceState(parkObjId, _deviceConfigs[i]->level) == ParkObjStateEnum::Using) usingIndex = i;
    const int first = FirstOfFour(n, usingIndex);
    return {_deviceConfigs.begin() + first, _deviceConfigs.begin() + first + 4};
}

void UpgradeWindowDevicePageScrollerItem::ShowItems(const std::vector<const DeviceConfig*>& list, bool byButton) {
    // The size is set first because the page's shift in it reads _isMoreState, and the old cells
    // aren't needed for it: only the count of the new list is.
    SetContentHighByItemNum(static_cast<int>(list.size()), byButton);
    for (auto& cell : _subItems)
        if (auto* c = cell.Get()) eng::Object::Destroy(&c->gameObject());
    _subItems.clear();
    for (const DeviceConfig* config : list)
        if (auto* cell = upgrade_ui::NewRow(item, itemFather.Get())) {
            cell->Init(*config);
            _subItems.emplace_back(cell);
        }
}

void UpgradeWindowDevicePageScrollerItem::SetContentHighByItemNum(int num, bool byButton) {
    if (byButton) {
        const int n = static_cast<int>(_deviceConfigs.size());
        // The rows beyond the first: nine levels take three rows, so d = 200 * (8 / 4) = 400, with
        // integer division.
        const float d = static_cast<float>(SUBITEM_HIGH * ((n - 1) / 4));
        // Unfolding passes -d to push the later groups down, folding passes d to pull them back by
        // the same amount.
        if (auto* page = _upgradeWindowDevicePage.Get()) page->MoveScrollerItems(_listId, _isMoreState ? d : -d);
    }
    // Nine cells give 3 * 200 = 600 for the cells and 662 with the title; four give 200 and 262.
    const float cells = static_cast<float>(Rows(num) * SUBITEM_HIGH);
    _targetHeight = cells + TITLE_HIGH;
    if (auto* father = dynamic_cast<eng::RectTransform*>(itemFather.Get()))
        upgrade_ui::TweenSize(*father, {kWidth, cells}, kTweenTime);
    if (auto* self = dynamic_cast<eng::RectTransform*>(&transform()))
        upgrade_ui::TweenSize(*self, {kWidth, _targetHeight}, kTweenTime);
}

void UpgradeWindowDevicePageScrollerItem::OnMoreButtonClicked() {
    // The heights move before the flip: the sign of the move follows the state before the click.
    ShowItems(_isMoreState ? GetFourItemConfigs() : _deviceConfigs, true);
    // Still the old state: a group being folded gets the "More" text, one being unfolded gets
    // "Fold".
    upgrade_ui::SetText(moreButtonText,
                        LocalizationMgr::GetText(_isMoreState ? "UI_UpdateWindow_Device_More" : "UI_UpdateWindow_Device_Fold"));
    if (eng::Image* arrow = moreButtonImage.Get()) {
        eng::Vector3 scale = arrow->transform().localScale();
        // Mirrors the arrow vertically while the group is unfolded.
        scale.y = _isMoreState ? 1 : -1;
        arrow->transform().SetLocalScale(scale);
    }
    _isMoreState = !_isMoreState;
}

UpgradeWindowDevicePageScrollerItemSubItem* UpgradeWindowDevicePageScrollerItem::GetFirstItemForTutorial() {
    eng::Transform* father = itemFather.Get();
    for (size_t i = 0; father && i < father->childCount(); ++i) {
        eng::GameObject& child = father->GetChild(i)->gameObject();
        // Inactive children are passed over, so a hidden template among them is not taken for a
        // cell.
        if (!child.activeSelf()) continue;
        return child.GetComponent<UpgradeWindowDevicePageScrollerItemSubItem>();
    }
    return nullptr;
}

}  // namespace game
