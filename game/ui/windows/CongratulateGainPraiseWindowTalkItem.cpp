/*
 * Turns a guest word record into what the player sees: the guest id leads to the config that gives
 * the name key and the skin, while the record itself gives the key of the words.
 */
#include "game/ui/windows/CongratulateGainPraiseWindowTalkItem.h"

#include "game/core/config/GuestConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"

namespace game {

void CongratulateGainPraiseWindowTalkItem::Init(const CongratulationGetPraiseValueWindowGuestWord& guestWord) {
    _guestWord = guestWord;
    const GuestConfig* guest = GuestConfigMgr::Instance().GetGuestConfigById(guestWord.guestId);
    // With an unknown id the item keeps the texts and picture it was cloned with.
    if (!guest) {
        LogUtil::LogErr("praise page: no guest " + std::to_string(guestWord.guestId));
        return;
    }
    if (auto* name = guestNameText.Get()) name->SetText(LocalizationMgr::GetText(guest->guestName));
    if (auto* word = guestWordText.Get()) word->SetText(LocalizationMgr::GetText(guestWord.word));
    CommonClassExtension::SetCongratulateGainPraiseHeadIcon(guestHeadImage.Get(), guest->skin);
}

}  // namespace game
