/*
 * Fills one offer card from a bidding row and its computed reward, then turns a tap into a signed
 * contract. The card passes only its id to the data handler, which does the checks and the saving.
 */
#include "game/features/events/BiddingItem.h"

#include "game/core/localisation/LocalizationMgr.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/BiddingTexts.h"
#include "game/features/events/BiddingWindow.h"

namespace game {

void BiddingItem::Init(const BiddingDTO& dto, bool recommended, BiddingWindow* bidding) {
    const BiddingConfig* row = dto.biddingConfig;
    id = row ? row->id : -1;
    biddingWindow = bidding;
    BiddingTexts::SetShop(row, shopNameTxt.Get(), introduceTxt.Get(), iconImg.Get());
    if (timeTxt && row) {
        std::string text = LocalizationMgr::Instance().GetTextStringInScript("UI_BiddingTaskWindow_RewardAfterSomeHours");
        const auto at = text.find("{0}");
        // Replaces the three characters of "{0}" with the hours; a text without the placeholder is
        // shown unchanged.
        if (at != std::string::npos) text.replace(at, 3, BiddingTexts::Hours(row->duration));
        timeTxt->SetText(text);
    }
    if (goldTxt) goldTxt->SetText(dto.reWardResource.num.GetShowString());
    if (isRecommend) isRecommend->SetActive(recommended);
    if (signBtn) signBtn->onClick.AddListener(eng::Delegate<>::Method(this, &BiddingItem::OnSignBtn));
}

void BiddingItem::OnSignBtn() {
    // Latches on the first tap and is not reset, so repeated taps cannot sign again. The window
    // closes whether or not the handler accepts the contract.
    if (_signed) return;
    _signed = true;
    BiddingTaskDataHandler::Instance().SignUp(id);
    if (BiddingWindow* window = biddingWindow.Get()) window->Close();
}

}  // namespace game
