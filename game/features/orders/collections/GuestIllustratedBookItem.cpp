/*
 * Fills one cell from a guest record and switches it between its unlocked and locked look. Init
 * stores the record first, because the id lookup, the unlock query and the later tap all read it.
 * The unlock state is taken once in Init, and OnItem relies on that stored flag. A tap then either
 * hands the record to the owning window or shows a toast.
 */
#include "game/features/orders/collections/GuestIllustratedBookItem.h"

#include "engine/core/GameObject.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/effects/ImgEffectMgr.h"
#include "game/effects/ImgEffectPlayer.h"
#include "game/features/orders/collections/GuestIllustratedBookWindow.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"

namespace game {

namespace {

const eng::Color kLockedColour{193 / 255.0f, 174 / 255.0f, 157 / 255.0f, 1};
constexpr float kToastSeconds = 1;

}  // namespace

void GuestIllustratedBookItem::Init(const GuestInfoDto& data, GuestIllustratedBookWindow* window) {
    guestData = data;
    facade = eng::Ref<GuestIllustratedBookWindow>(window);
    gameObject().SetActive(true);
    // Init may run again on the same cell; a second listener would make one tap act twice.
    if (itemBtn && !bound_)
        itemBtn->onClick.AddListener(eng::Delegate<>::Method(this, &GuestIllustratedBookItem::OnItem));
    bound_ = true;
    if (icon && guestData.guestConfig) CommonClassExtension::SetGuestBodySpriteAsync(icon.Get(), guestData.guestConfig->skin);
    unlocked_ = GuestDataHandler::Instance().IsUnlock(GuestId());
    if (unlocked_)
        ShowUnlocked();
    else
        ShowLocked();
}

void GuestIllustratedBookItem::ShowUnlocked() {
    if (unLockObj) unLockObj->SetActive(true);
    if (notUnLockObj) notUnLockObj->SetActive(false);
    if (lockObj) lockObj->SetActive(false);
    if (nameTxt) {
        nameTxt->gameObject().SetActive(true);
        if (guestData.guestConfig) nameTxt->SetText(LocalizationMgr::GetText(guestData.guestConfig->guestName));
    }
}

void GuestIllustratedBookItem::ShowLocked() {
    if (unLockObj) unLockObj->SetActive(false);
    if (notUnLockObj) notUnLockObj->SetActive(true);
    if (lockObj) lockObj->SetActive(true);
    if (nameTxt) nameTxt->gameObject().SetActive(false);
    // The effect's player arrives through a callback, so the cell is looked up again there and the
    // player is dropped if the cell has gone.
    eng::Ref<GuestIllustratedBookItem> self(this);
    if (icon)
        ImgEffectMgr::SetSolidColor(icon.Get(), kLockedColour, [self](std::shared_ptr<ImgEffectPlayer> p) {
            if (GuestIllustratedBookItem* item = self.Get()) item->player = std::move(p);
        });
}

// The level name is itself a localisation key, so it is translated first and then inserted into
// the condition text. Without a level the id is logged and the empty result keeps OnItem from
// showing a toast.
std::string GuestIllustratedBookItem::UnlockConditionText(int guestId) {
    const std::string* level = EvaluationSystemDataHandler::Intstance().GetEvaluationLevelNameByGuestId(guestId);
    if (!level) {
        LogUtil::LogErr("游客图鉴未找到解锁该游客的评级: " + std::to_string(guestId));
        return {};
    }
    return LocalizationMgr::GetText("UI_IllustratedBook_Guest_UnlockCondition", {LocalizationMgr::GetText(*level)});
}

void GuestIllustratedBookItem::OnItem() {
    if (unlocked_) {
        if (GuestIllustratedBookWindow* window = facade.Get()) window->OpenContent(guestData);
        return;
    }
    std::string text = UnlockConditionText(GuestId());
    if (!text.empty() && WindowMgr::instance) WindowMgr::instance->ShowToast(text, kToastSeconds);
}

}  // namespace game
