/*
 * Holds the window's references, filled by name through Reflect, and the little state it keeps
 * between calls: the current tab and whether it owns the top bar's callbacks. The tab pages are
 * plain objects here; GetDevicePage and GetAreaPage look up their components on demand.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/PageBase.h"
#include "game/ui/upgrade/UpgradeWindowAreaPage.h"
#include "game/ui/upgrade/UpgradeWindowAreaPageScrollerItem.h"
#include "game/ui/upgrade/UpgradeWindowDevicePage.h"

namespace game {

// The upgrade window: the coin and experience counters mirrored from the top bar and three tabs (devices,
// buildings, zones). It closes whenever an upgrade or unlock presentation starts.
class UpgradeWindow : public PageBase {
public:
    // Index into the three tab lists; moving the zone page means changing this too.
    static constexpr int kZoneTab = 2;

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Text> coinTxt;
    eng::Ref<eng::Text> expTXt;
    // The three lists run in parallel: entry i of each belongs to tab i, and OnTagClick switches
    // them together.
    std::vector<eng::Ref<eng::GameObject>> selectedTagButtons;
    std::vector<eng::Ref<eng::Button>> unSelectedTagButtons;
    std::vector<eng::Ref<eng::GameObject>> upgradePages;

    template <class V>
    void Reflect(V& v) {
        PageBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("coinTxt", coinTxt);
        v("expTXt", expTXt);
        v("selectedTagButtons", selectedTagButtons);
        v("unSelectedTagButtons", unSelectedTagButtons);
        v("upgradePages", upgradePages);
    }

    void AddEvent() override;
    void RemoveEvent() override;
    void Remove() override;

    void Init();
    void SetExpAndCoinTxt();
    void TryShowOtherPage();
    void OnTagClick(int index);
    int CurrentTag() const { return _currentTagIndex; }
    UpgradeWindowAreaPage* GetAreaPage();
    UpgradeWindowDevicePage* GetDevicePage();
    UpgradeWindowDevicePageScrollerItemSubItem* GetTargetGroupFirstItemAndScrollForTutorial(parkObjIdEnum parkObjId);
    eng::Button* GetSelectZoneTagBtnForTutorial();
    eng::Button* GetUnlockSkiLowZoneBtnForTutorial();

private:
    void OnCloseBtnClick() { Close(); }

    int _currentTagIndex = 0;
    // True from SetExpAndCoinTxt, if a top bar existed then, until Remove.
    bool _followsTopBar = false;
};

}  // namespace game
