/*
 * Shows the signed contract and refreshes its remaining time from BiddingTaskDataHandler until the
 * window is closed.
 */
#include "game/features/events/BiddingWindowWait.h"

#include "engine/core/Wait.h"
#include "game/core/util/DateUtil.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/BiddingTexts.h"

namespace game {

void BiddingWindowWait::Init() {
    id = BiddingTexts::SetSignedContract(titleTxt.Get(), introduceTxt.Get(), iconImg.Get(), goldTxt.Get());
    // At once, then every second while the window is there.
    StartRoutine([this](int) {
        ShowRestTime();
        return eng::Wait::Seconds(1);
    });
    if (confirmBtn) confirmBtn->onClick.AddListener(eng::Delegate<>::Method(this, &BiddingWindowWait::OnConfirmBtn));
}

// The time is read afresh on each call instead of being counted down here, so a late tick cannot
// make the display drift. At zero only the text changes; the window stays open.
void BiddingWindowWait::ShowRestTime() {
    const int64_t rest = BiddingTaskDataHandler::Instance().GetRestTime();
    if (timeTxt) timeTxt->SetText(DateUtil::SecToFormatHourStr(static_cast<int>(rest < 0 ? 0 : rest)));
}

void BiddingWindowWait::OnConfirmBtn() { Close(); }

}  // namespace game
