/*
 * Shows one building's details: name, level, stars, picture and two lists of property rows. Init
 * must come first, since it stores the config that the row building and the scrolling read.
 * CreateRows fills both lists from templates; the lookup and the scroll then find a row by its
 * property id. The window also closes itself when an upgrade effect is about to show.
 */
#include "game/ui/upgrade/BuildingDetailWindow.h"

#include "game/core/config/BuildingConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/records/BuildingDTO.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void BuildingDetailWindow::AddEvent() {
    if (eng::Button* b = CloseButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
    EventMgr::Instance().onShowUpgradeEffect.AddListener(
        eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
}

// RemoveListener needs delegates equal to those in AddEvent, so the cast and the method must stay
// the same in both. EventMgr is shared, and a listener left there would call into a window that is
// gone.
void BuildingDetailWindow::RemoveEvent() {
    if (eng::Button* b = CloseButton.Get())
        b->onClick.RemoveListener(eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
    EventMgr::Instance().onShowUpgradeEffect.RemoveListener(
        eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
}

// There is no opening animation: the callback simply comes on the next frame, or at once without a
// TimeMgr.
void BuildingDetailWindow::TransIn() {
    if (TimeMgr::instance)
        TimeMgr::instance->NextFrameDo(Later(&WindowBase::TransInCallBack));
    else
        TransInCallBack();
}

void BuildingDetailWindow::TransOut(Action complete) {
    // Closing has no animation either, so completion is immediate.
    if (complete) complete();
}

void BuildingDetailWindow::Init(const BuildingConfig& buildingConfig, WindowBottom windowBottom) {
    // Keeps the address and not a copy, so the config must outlive this window.
    _buildingConfig = &buildingConfig;
    auto& buildings = BuildingDataHandler::Instance();
    _buildingDTO = buildings.GetBuildingData(buildingConfig.buildingId);
    _levelAndStar = {buildings.GetBuildPhase(buildingConfig.buildingId),
                     buildings.GetBuildingStarNum(buildingConfig.buildingId)};

    upgrade_ui::SetText(buildingNameText, LocalizationMgr::GetText(buildingConfig.name));
    upgrade_ui::SetText(DescText, LocalizationMgr::GetText(buildingConfig.desc));
    upgrade_ui::SetText(levelText, "Lv." + std::to_string(_levelAndStar.level));
    CommonClassExtension::SetBuildingSpriteAsync(buildingImage.Get(), buildingConfig.img);
    // The mask is black in every case; windowBottom decides only how opaque it is.
    if (eng::Button* mask = closeMaskBtn.Get())
        if (auto* image = mask->GetComponent<eng::Image>()) image->color = {0, 0, 0, CloseMaskAlpha(windowBottom)};
    CreateRows();
    // With 2 stars, images 0 and 1 show and the others hide.
    for (size_t k = 0; k < StarImage.size(); ++k)
        if (eng::Image* star = StarImage[k].Get())
            star->gameObject().SetActive(static_cast<int>(k) < _levelAndStar.star);
}

// The last row drops its line, but only from the third row on: of 3 rows, position 2 has none,
// while of 2 rows, position 1 keeps it.
bool BuildingDetailWindow::ShowsLine(size_t position, size_t count) { return !(position >= 2 && position + 1 == count); }

void BuildingDetailWindow::CreateRows() {
    // The templates are hidden, and each row is made from them below.
    upgrade_ui::Show(displayProperty, false);
    upgrade_ui::Show(canUpgradeProperty, false);
    for (PropertyIdEnum property : _buildingConfig->displayProperty)
        if (auto* row = upgrade_ui::NewRow(displayProperty, displayPropertyFather.Get()))
            row->Init(property, *_buildingConfig);
    const bool beltTaught = TutorialDataHandler::Instance().CheckHasSkiLowBeltLineUpTutorialPass();
    const auto& properties = _buildingConfig->canUpgradeProperty;
    for (size_t i = 0; i < properties.size(); ++i) {
        // The belt's guest-number row stays out until its tutorial is passed, so a lookup for it
        // returns null before then.
        if (properties[i] == PropertyIdEnum::BeltGuestNum && !beltTaught) continue;
        if (auto* row = upgrade_ui::NewRow(canUpgradeProperty, canUpgradePropertyFather.Get()))
            row->Init(*_buildingConfig, properties[i], ShowsLine(i, properties.size()), this);
    }
}

BuildingDetailWindowCanUpgradePropertyItem* BuildingDetailWindow::GetTargetCanUpgradePropertyItemByPropertyId(
    PropertyIdEnum propertyId) {
    eng::Transform* father = canUpgradePropertyFather.Get();
    for (size_t i = 0; father && i < father->childCount(); ++i) {
        eng::GameObject& child = father->GetChild(i)->gameObject();
        // Inactive children are passed over, so a hidden template among them is not taken for a
        // row.
        if (!child.activeSelf()) continue;
        auto* row = child.GetComponent<BuildingDetailWindowCanUpgradePropertyItem>();
        if (row && row->propertyIdEnum == propertyId) return row;
    }
    return nullptr;
}

// Gives how many rows to scroll so that the wanted one is reached without going past count - 3.
// With 5 rows, positions 0 to 2 scroll by 0 to 2, and positions 3 and 4 both scroll by 2. Fewer
// than 4 rows need no scrolling.
int BuildingDetailWindow::ScrollRowsFor(int count, int position) {
    if (count < 4) return 0;
    return position < count - 2 ? position : count - 3;
}

void BuildingDetailWindow::ScrollToCanUpgradeItemByPropertyId(PropertyIdEnum propertyId) {
    if (!_buildingConfig) return;
    const auto& properties = _buildingConfig->canUpgradeProperty;
    const int count = static_cast<int>(properties.size());
    if (count < 4) return;
    int position = 0;
    // An id that is not in the list leaves position at 0 and scrolls to the top; if it is listed
    // twice, the last one counts.
    for (int i = 0; i < count; ++i)
        if (properties[i] == propertyId) position = i;
    const int rows = ScrollRowsFor(count, position);
    LogUtil::Log("滚动到位置：" + std::to_string(rows));
    // Rows become a distance through the fixed item height, so that constant has to match the row
    // template.
    upgrade_ui::MoveContentY(canUpgradePropertyFather.Get(), static_cast<float>(rows * CAN_UPGRADE_PROPERTY_ITEM_HEIGHT));
}

}  // namespace game
