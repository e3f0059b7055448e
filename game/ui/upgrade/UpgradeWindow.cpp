/*
 * Runs the upgrade window: it hooks up the buttons, copies the top bar's counters and switches
 * between the tab pages. Init is called once the window is loaded; it prepares the device page,
 * takes over the top bar's change callbacks and may jump to the zone tab. Remove gives those
 * callbacks back. The tutorial getters reach into the pages and return null when the page or row
 * is not there yet.
 */
#include "game/ui/upgrade/UpgradeWindow.h"

#include <algorithm>

#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/ui/RedPointMgr.h"
#include "game/ui/TopBar.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void UpgradeWindow::AddEvent() {
    if (eng::Button* b = closeBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &UpgradeWindow::OnCloseBtnClick));
    // A successful unlock in a zone row raises this event, which closes the window before the
    // presentation plays.
    EventMgr::Instance().onShowUpgradeEffect.AddListener(eng::Delegate<>::Method(this, &UpgradeWindow::OnCloseBtnClick));
    // Each listener captures its own index and carries it in its name, so the tabs stay distinct.
    // Taps that arrive while the window is closing are dropped.
    for (size_t i = 0; i < unSelectedTagButtons.size(); ++i)
        if (eng::Button* b = unSelectedTagButtons[i].Get())
            b->onClick.AddListener(eng::Delegate<>::Lambda(this, "tag" + std::to_string(i), [this, i] {
                if (!IsClosing()) OnTagClick(static_cast<int>(i));
            }));
}

void UpgradeWindow::RemoveEvent() {
    if (eng::Button* b = closeBtn.Get())
        b->onClick.RemoveListener(eng::Delegate<>::Method(this, &UpgradeWindow::OnCloseBtnClick));
    // The delegate is built anew here, so removal depends on the same object and method as in
    // AddEvent.
    EventMgr::Instance().onShowUpgradeEffect.RemoveListener(
        eng::Delegate<>::Method(this, &UpgradeWindow::OnCloseBtnClick));
}

void UpgradeWindow::Remove() {
    PageBase::Remove();
    // The top bar has one callback slot per counter. The flag makes sure that only a window that
    // filled the slots empties them; one removed before Init leaves them alone.
    if (TopBar* bar = TopBar::instance; bar && _followsTopBar) {
        bar->coinChangeEvent = nullptr;
        bar->expChangeEvent = nullptr;
        bar->ResumeStripSortingLayer();
    }
    _followsTopBar = false;
}

void UpgradeWindow::Init() {
    if (UpgradeWindowDevicePage* devices = GetDevicePage()) devices->Init();
    SetExpAndCoinTxt();
    TryShowOtherPage();
}

// Copies the current texts first, because the callbacks only report later changes.
void UpgradeWindow::SetExpAndCoinTxt() {
    TopBar* bar = TopBar::instance;
    if (!bar) return;
    if (eng::Text* t = bar->coinValueText.Get()) upgrade_ui::SetText(coinTxt, t->text);
    if (eng::Text* t = bar->expValueText.Get()) upgrade_ui::SetText(expTXt, t->text);
    // The callbacks hold a reference and look the window up on each call, so a change that comes
    // after its destruction does nothing.
    auto self = eng::Ref<UpgradeWindow>(this);
    bar->coinChangeEvent = [self](const std::string& text) {
        if (UpgradeWindow* w = self.Get()) upgrade_ui::SetText(w->coinTxt, text);
    };
    bar->expChangeEvent = [self](const std::string& text) {
        if (UpgradeWindow* w = self.Get()) upgrade_ui::SetText(w->expTXt, text);
    };
    _followsTopBar = true;
}

void UpgradeWindow::TryShowOtherPage() {
    if (RedPointMgr::Instance().ShouldShowMainPageUpgradeBtnRedPoint()) OnTagClick(kZoneTab);
}

// Tab 0 counts as current from the start, so asking for it first returns at once and its look
// comes from the window's template.
void UpgradeWindow::OnTagClick(int index) {
    if (index == _currentTagIndex) return;
    // The shortest list sets the limit, so every index used below exists in all three. With sizes
    // 3, 3 and 2, index 2 is refused and the current tab stays.
    const size_t count = std::min({selectedTagButtons.size(), unSelectedTagButtons.size(), upgradePages.size()});
    if (index < 0 || static_cast<size_t>(index) >= count) return;
    for (size_t i = 0; i < count; ++i) {
        upgrade_ui::Show(selectedTagButtons[i], false);
        upgrade_ui::Show(unSelectedTagButtons[i], true);
        upgrade_ui::Show(upgradePages[i], false);
    }
    upgrade_ui::Show(selectedTagButtons[index], true);
    upgrade_ui::Show(unSelectedTagButtons[index], false);
    upgrade_ui::Show(upgradePages[index], true);
    _currentTagIndex = index;
}

UpgradeWindowAreaPage* UpgradeWindow::GetAreaPage() {
    if (upgradePages.size() <= kZoneTab) return nullptr;
    eng::GameObject* page = upgradePages[kZoneTab].Get();
    return page ? page->GetComponent<UpgradeWindowAreaPage>() : nullptr;
}

UpgradeWindowDevicePage* UpgradeWindow::GetDevicePage() {
    eng::GameObject* page = upgradePages.empty() ? nullptr : upgradePages.front().Get();
    return page ? page->GetComponent<UpgradeWindowDevicePage>() : nullptr;
}

UpgradeWindowDevicePageScrollerItemSubItem* UpgradeWindow::GetTargetGroupFirstItemAndScrollForTutorial(
    parkObjIdEnum parkObjId) {
    UpgradeWindowDevicePage* devices = GetDevicePage();
    return devices ? devices->GetTargetGroupFirstItemAndScrollForTutorial(parkObjId) : nullptr;
}

// Takes the last entry, so the zone tab has to stay at the end of the list.
eng::Button* UpgradeWindow::GetSelectZoneTagBtnForTutorial() {
    return unSelectedTagButtons.empty() ? nullptr : unSelectedTagButtons.back().Get();
}

eng::Button* UpgradeWindow::GetUnlockSkiLowZoneBtnForTutorial() {
    UpgradeWindowAreaPage* page = GetAreaPage();
    // Rows exist only after the zone page is built, normally a frame after it first shows. Asked
    // earlier, this logs the error and returns null.
    UpgradeWindowAreaPageScrollerItem* row = page ? page->GetItemByZoneId(parkObjIdEnum::SkiLowZone) : nullptr;
    if (!row) {
        LogUtil::LogErr("GetSkiLowZoneItemForTutorial error");
        return nullptr;
    }
    return row->unlockButton.Get();
}

}  // namespace game
