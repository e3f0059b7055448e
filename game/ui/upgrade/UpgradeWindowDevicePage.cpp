/*
 * Builds the scrolling list of device groups and moves it when a group folds or unfolds. Init
 * groups the device table once into _map; each tag change then filters that map and rebuilds the
 * rows from nothing. Rows are placed by hand at a fixed pitch, and a group that changes height
 * calls back into MoveScrollerItems to shift those below it. The end positions are kept apart from
 * the animated ones, so later moves add up correctly even while tweens run.
 */
#include "game/ui/upgrade/UpgradeWindowDevicePage.h"

#include <algorithm>

#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

UpgradeWindowDevicePage::LevelMap UpgradeWindowDevicePage::GroupDeviceTable() {
    LevelMap map;
    for (const DeviceConfig& config : DeviceConfigMgr::Instance().GetAllConfigs()) {
        // A linear search over a vector, not a sorted map, keeps the devices in the order in which
        // the table first names them.
        auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == config.deviceId; });
        // The insert can move the vector's storage, so the iterator is taken again from its
        // result.
        if (it == map.end()) it = map.insert(map.end(), {config.deviceId, {}});
        // Stores the address of the table's own entry, so the table must stay in place as long as
        // the page uses the map.
        it->second.push_back(&config);
    }
    // Folding and the choice of four cells count by position, so levels must ascend; entries of
    // equal level keep their table order.
    for (auto& [id, levels] : map)
        std::stable_sort(levels.begin(), levels.end(),
                         [](const DeviceConfig* a, const DeviceConfig* b) { return a->level < b->level; });
    return map;
}

std::string UpgradeWindowDevicePage::Describe(const LevelMap& map) {
    std::string text;
    for (const auto& [id, levels] : map)
        text += std::to_string(static_cast<int>(id)) + ":" + std::to_string(levels.size()) + " ";
    return text;
}

void UpgradeWindowDevicePage::Init() {
    // The map has to be ready before the tag bar's Init below, which ends by selecting the first
    // tag and so asks its page to build the rows.
    _map = GroupDeviceTable();
    LogUtil::Log("初始化时_map=" + Describe(_map));
    upgrade_ui::Show(deviceGroup, false);
    if (auto* bar = upgradeWindowItemButton.Get()) bar->Init();
}

void UpgradeWindowDevicePage::OnTagViewByParkEnum(const std::vector<parkObjIdEnum>* parks) {
    LogUtil::Log("tag ids: " + std::to_string(parks ? parks->size() : 0));
    InitScrollerView(parks);
}

void UpgradeWindowDevicePage::InitScrollerView(const std::vector<parkObjIdEnum>* parks) {
    for (auto& group : _groupItemList)
        if (auto* g = group.Get()) eng::Object::Destroy(&g->gameObject());
    _groupItemList.clear();
    LevelMap taken;
    // A null list takes every device, while an empty list takes none. The order comes from _map,
    // not from the list.
    for (const auto& entry : _map)
        if (!parks || std::find(parks->begin(), parks->end(), entry.first) != parks->end()) taken.push_back(entry);
    if (parks) LogUtil::Log("map=" + Describe(taken));
    eng::RectTransform* content = deviceContent.Get();
    if (!content) return;
    // A rebuild ends every running move and sets the height at once.
    upgrade_ui::KillTweens(*content);
    // Every group starts folded, so the height is a plain multiple: three devices give 3 * 262.2 =
    // 786.6.
    _contentHeight = static_cast<float>(taken.size()) * kGroupPitch;
    content->SetSizeDelta({content->sizeDelta().x, _contentHeight});
    for (size_t i = 0; i < taken.size(); ++i) {
        auto* group = upgrade_ui::NewRow(deviceGroup, content);
        if (!group) continue;
        // Y runs downward as negative values: the group at index 2 starts at -524.4.
        group->targetY = -static_cast<float>(i) * kGroupPitch;
        auto& rect = static_cast<eng::RectTransform&>(group->transform());
        rect.SetAnchoredPosition({rect.anchoredPosition().x, group->targetY});
        group->Init(taken[i].second, this, static_cast<int>(i));
        _groupItemList.emplace_back(group);
    }
}

void UpgradeWindowDevicePage::MoveScrollerItems(int firstNum, float distance) {
    eng::RectTransform* content = deviceContent.Get();
    if (_groupItemList.empty() || !content) return;
    // The distance is negative when a group unfolds: -400 makes the content 400 taller and puts
    // the later groups 400 lower.
    _contentHeight -= distance;
    upgrade_ui::TweenSize(*content, {content->sizeDelta().x, _contentHeight}, UpgradeWindowDevicePageScrollerItem::kTweenTime);
    // Starts after the group that was clicked, which keeps its top edge and changes only its own
    // height.
    for (size_t i = static_cast<size_t>(firstNum) + 1; i < _groupItemList.size(); ++i) {
        auto* group = _groupItemList[i].Get();
        if (!group) continue;
        // Adding to the target rather than to the current position keeps a second click during a
        // tween from losing part of the first move.
        group->targetY += distance;
        upgrade_ui::TweenAnchoredY(static_cast<eng::RectTransform&>(group->transform()), group->targetY,
                                   UpgradeWindowDevicePageScrollerItem::kTweenTime);
    }
}

UpgradeWindowDevicePageScrollerItemSubItem* UpgradeWindowDevicePage::GetTargetGroupFirstItemAndScrollForTutorial(
    parkObjIdEnum parkObjId) {
    // Searches only the groups built for the current tag, so a device filtered out by it gives
    // null and no scrolling.
    for (size_t a = 0; a < _groupItemList.size(); ++a) {
        auto* group = _groupItemList[a].Get();
        if (!group) continue;
        LogUtil::Log(std::to_string(static_cast<int>(group->parkObjId)) + " == " +
                     std::to_string(static_cast<int>(parkObjId)));
        if (group->parkObjId != parkObjId) continue;
        if (eng::RectTransform* content = deviceContent.Get())
            content->SetAnchoredPosition({content->anchoredPosition().x, static_cast<float>(a) * 280});
        return group->GetFirstItemForTutorial();
    }
    return nullptr;
}

}  // namespace game
