/*
 * Fills a cell in two parts: the picture is set through the setter for its kind, then the shared
 * Show picks the badge and translates the name key.
 */
#include "game/ui/windows/CongratulateUnlockZoneWindowSubItem.h"

#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"

namespace game {

void CongratulateUnlockZoneWindowSubItem::ShowBuilding(const std::string& img, const std::string& nameKey) {
    CommonClassExtension::SetBuildingSpriteAsync(itemImage.Get(), img);
    Show(true, nameKey);
}

void CongratulateUnlockZoneWindowSubItem::ShowDevice(const std::string& img, const std::string& nameKey) {
    CommonClassExtension::SetDeviceSpriteAsync(itemImage.Get(), img);
    Show(false, nameKey);
}

void CongratulateUnlockZoneWindowSubItem::Show(bool building, const std::string& nameKey) {
    // Both badges are set, one to the opposite of the other, so the result does not depend on
    // which of them the prototype had switched on.
    if (auto* badge = buildingClassImage.Get()) badge->SetActive(building);
    if (auto* badge = deviceClassImage.Get()) badge->SetActive(!building);
    if (auto* text = itemNameText.Get()) text->SetText(LocalizationMgr::GetText(nameKey));
}

}  // namespace game
