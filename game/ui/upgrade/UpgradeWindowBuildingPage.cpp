/*
 * Builds the building rows and scrolls between the two groups. The first OnEnable creates the rows
 * and hooks up the tag buttons; later ones do nothing. A tag tap turns into a target y for the row
 * container, which MoveTo reaches with a short tween.
 */
#include "game/ui/upgrade/UpgradeWindowBuildingPage.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void UpgradeWindowBuildingPage::OnEnable() {
    if (!_built) Build();
}

void UpgradeWindowBuildingPage::Build() {
    _built = true;
    upgrade_ui::Show(buildingItem, false);
    WindowBase* window = nullptr;
    // Finds the nearest window above the page, to hand to each row.
    for (eng::Transform* at = &transform(); at && !window; at = at->parent())
        window = at->gameObject().GetComponent<WindowBase>();
    for (const BuildingConfig& building : BuildingConfigMgr::Instance().GetBuildingConfigs())
        if (auto* row = upgrade_ui::NewRow(buildingItem, buildingItemFather.Get())) row->Init(building, window);
    if (eng::Button* b = businessTagButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &UpgradeWindowBuildingPage::OnBusinessTagClick));
    if (eng::Button* b = skiingTagButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &UpgradeWindowBuildingPage::OnSkiingTagClick));
}

// One row step is the template's height plus the layout spacing, and row 1 sits at 0. With height
// 200 and spacing 10, row 2 gives 210. A missing template or layout counts as 0.
float UpgradeWindowBuildingPage::GetYByNum(int num) const {
    float height = 0;
    if (auto* row = buildingItem.Get()) height = static_cast<eng::RectTransform&>(row->transform()).sizeDelta().y;
    float spacing = 0;
    if (eng::Transform* father = buildingItemFather.Get())
        if (auto* layout = father->gameObject().GetComponent<eng::VerticalLayoutGroup>()) spacing = layout->spacing;
    return (height + spacing) * static_cast<float>(num - 1);
}

void UpgradeWindowBuildingPage::MoveTo(float y) {
    eng::Transform* father = buildingItemFather.Get();
    if (!father) return;
    // Ends a scroll still under way, so that two quick taps do not pull the container to different
    // places.
    eng::TweenManager::Kill(father);
    // The target sets x and z to 0 as well, so the container has to rest at 0 on both.
    eng::Tweens::MoveLocal(*father, {0, y, 0}, 0.5f)->SetEase(eng::Ease::OutCubic);
}

void UpgradeWindowBuildingPage::OnBusinessTagClick() { MoveTo(0); }
void UpgradeWindowBuildingPage::OnSkiingTagClick() { MoveTo(GetYByNum(skiingFirstNum)); }

}  // namespace game
