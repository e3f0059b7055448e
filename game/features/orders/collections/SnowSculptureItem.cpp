/*
 * Draws one cell of the sculpture page and reacts to taps on it. Init stores a copy of the
 * snapshot, then takes either the unlocked or the locked path; both set the name, but the locked
 * one also paints the picture in one colour. A tap on an unlocked cell clears its new mark, here
 * and in the data handler, before the page is asked to open the detail window.
 */
#include "game/features/orders/collections/SnowSculptureItem.h"

#include "engine/core/GameObject.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/effects/ImgEffectMgr.h"
#include "game/effects/ImgEffectPlayer.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookWindow.h"

namespace game {

namespace {

// Channels run from 0 to 1, so 200 becomes about 0.78.
const eng::Color kLockedColour{200 / 255.0f, 181 / 255.0f, 163 / 255.0f, 1};

}  // namespace

void SnowSculptureItem::Init(const SnowSculptureDto& data, SnowSculptureIllustratedBookWindow* window) {
    snowSculptureData = data;
    facade = eng::Ref<SnowSculptureIllustratedBookWindow>(window);
    gameObject().SetActive(true);
    // Init may run again to refresh the cell; without the flag a second listener would make one
    // tap open the detail twice.
    if (itemBtn && !bound_) itemBtn->onClick.AddListener(eng::Delegate<>::Method(this, &SnowSculptureItem::OnItem));
    bound_ = true;
    if (snowSculptureIcon && data.sculptureConfig)
        CommonClassExtension::SetIllustratedBookImage(snowSculptureIcon.Get(), data.sculptureConfig->img);
    // Both paths read the stored copy, which is why it is assigned at the top.
    if (data.isUnlocked)
        ShowUnlocked();
    else
        ShowLocked();
}

void SnowSculptureItem::SetName() {
    if (snowSculptureNameTxt && snowSculptureData.snowSculptureItemConfig)
        snowSculptureNameTxt->SetText(LocalizationMgr::GetText(snowSculptureData.snowSculptureItemConfig->name));
}

void SnowSculptureItem::ShowUnlocked() {
    if (unLockObj) unLockObj->SetActive(true);
    if (notUnLockObj) notUnLockObj->SetActive(false);
    if (lockObj) lockObj->SetActive(false);
    if (levelTxt) levelTxt->SetText("LV." + std::to_string(snowSculptureData.level));
    SetName();
    if (newSnowSculptureSign) newSnowSculptureSign->SetActive(snowSculptureData.isNew);
}

void SnowSculptureItem::ShowLocked() {
    if (unLockObj) unLockObj->SetActive(false);
    if (notUnLockObj) notUnLockObj->SetActive(true);
    if (lockObj) lockObj->SetActive(true);
    if (newSnowSculptureSign) newSnowSculptureSign->SetActive(false);
    eng::Ref<SnowSculptureItem> self(this);
    if (snowSculptureIcon)
        ImgEffectMgr::SetSolidColor(snowSculptureIcon.Get(), kLockedColour, [self](std::shared_ptr<ImgEffectPlayer> p) {
            if (SnowSculptureItem* item = self.Get()) item->player = std::move(p);
        });
    SetName();
}

void SnowSculptureItem::OnItem() {
    // Locked cells ignore taps.
    if (!snowSculptureData.isUnlocked) return;
    if (snowSculptureData.isNew) {
        if (newSnowSculptureSign) newSnowSculptureSign->SetActive(false);
        // Cleared before the copy goes to OpenContent, so the detail window gets a snapshot that
        // is no longer new, and a second tap does not call the handler again.
        snowSculptureData.isNew = false;
        SnowSculptureDataHandler::Instance().RemoveSnowSculptureNewLabel(snowSculptureData.id);
    }
    if (SnowSculptureIllustratedBookWindow* window = facade.Get()) window->OpenContent(snowSculptureData);
}

}  // namespace game
