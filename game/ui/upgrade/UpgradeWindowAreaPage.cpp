/*
 * Fills the zone tab once: the two park figures, a row for each zone, then a scroll to the zone
 * that can be unlocked. OnEnable only schedules this, and Build does the work on the next frame.
 * Until then GetItemByZoneId finds nothing and a scroll request is ignored.
 */
#include "game/ui/upgrade/UpgradeWindowAreaPage.h"

#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/state/rules/ZoneRules.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void UpgradeWindowAreaPage::OnEnable() {
    // Set when the build is requested, not when it is done, so hiding and showing the tab before
    // the next frame does not queue a second build.
    if (_buildAsked) return;
    _buildAsked = true;
    auto self = eng::Ref<UpgradeWindowAreaPage>(this);
    auto build = [self] {
        // The page may be destroyed during the wait; the reference is then null and the build is
        // dropped.
        if (UpgradeWindowAreaPage* page = self.Get()) page->Build();
    };
    if (TimeMgr::instance)
        TimeMgr::instance->NextFrameDo(build);
    else
        build();
}

void UpgradeWindowAreaPage::Build() {
    _built = true;
    auto& properties = GamePropertyMgr::Instance();
    if (eng::Text* t = priceText.Get()) upgrade_ui::FillText(priceText, t->text, std::to_string(properties.GetTicketPrice()));
    if (eng::Text* t = guestNumText.Get())
        upgrade_ui::FillText(guestNumText, t->text, std::to_string(properties.GetEveryMinuteGuestNum()));
    upgrade_ui::Show(areaItem, false);
    WindowBase* window = nullptr;
    // Walks up from the page to the nearest window, which the rows ask whether taps still count.
    for (eng::Transform* at = &transform(); at && !window; at = at->parent())
        window = at->gameObject().GetComponent<WindowBase>();
    for (const ZoneConfig& zone : ZoneConfigMgr::Instance().GetAllConfigs()) {
        // Stored before the row is made, so indexes follow the table even if a row could not be
        // created. The pointers need the config list to stay in place.
        _zoneConfigs.push_back(&zone);
        auto* row = upgrade_ui::NewRow(areaItem, areaItemFather.Get());
        if (!row) continue;
        row->Init(zone, window);
        _itemList.emplace_back(row);
    }
    GamePlaySettlement::RecordTicketPrice();
    const parkObjIdEnum target = ZoneRules::GetCurCanUnlockZone();
    if (target != parkObjIdEnum::None) ScrollToCanUpgradeItemByPropertyId(target);
}

UpgradeWindowAreaPageScrollerItem* UpgradeWindowAreaPage::GetItemByZoneId(parkObjIdEnum parkObjId) {
    for (auto& ref : _itemList)
        if (auto* row = ref.Get(); row && row->parkObjId == parkObjId) return row;
    return nullptr;
}

// The last three rows share one end position. With 6 zones, index 2 gives 2 * 192 = 384, while
// indexes 3 to 5 all give 118 + 2 * 192 = 502.
int UpgradeWindowAreaPage::ScrollOffset(int count, int index) {
    if (index >= count - 3) return 118 + (count - 4) * AREA_ITEM_HEIGHT;
    return index * AREA_ITEM_HEIGHT;
}

void UpgradeWindowAreaPage::ScrollToCanUpgradeItemByPropertyId(parkObjIdEnum parkObjId) {
    int index = -1;
    for (size_t i = 0; i < _zoneConfigs.size(); ++i)
        if (_zoneConfigs[i]->id == parkObjId) index = static_cast<int>(i);
    if (index < 0) return;
    // The offset is added to the content's current position, so the result is right only for a
    // list that has not been scrolled yet.
    upgrade_ui::MoveContentY(areaItemFather.Get(),
                             static_cast<float>(ScrollOffset(static_cast<int>(_zoneConfigs.size()), index)));
}

}  // namespace game
