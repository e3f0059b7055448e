/*
 * Ties the offer view to the progress view and keeps the refusal callback for as long as the offer
 * is open. The callback leaves either through the offer view's refuse button or through Remove,
 * whichever takes it first, and accepting drops it. Remove also runs a completion that is still
 * pending before the base class takes the window down.
 */
#include "game/features/events/hotsell/HotSellPage.h"

#include "engine/core/GameObject.h"

namespace game {

void HotSellPage::Init(const BigNumber& totalProfit, std::function<void(bool)> acceptHotSell,
                       std::function<void()> refuseHotSell) {
    _refuse = std::move(refuseHotSell);
    if (hotSellPage2) hotSellPage2->gameObject().SetActive(false);
    if (!hotSellPage1) return;
    eng::Ref<HotSellPage> self(this);
    hotSellPage1->Init(*this, totalProfit, std::move(acceptHotSell), [self] {
        HotSellPage* page = self.Get();
        if (!page) return;
        // Taken out of the member before it runs, so a later Remove finds no second refusal to
        // send.
        if (auto refuse = std::move(page->_refuse)) refuse();
        page->_refuse = nullptr;
        page->Close();
    });
}

void HotSellPage::OnAccepted() {
    _refuse = nullptr;
    if (closeMaskBtn) closeMaskBtn->gameObject().SetActive(false);
}

void HotSellPage::StartHotSell(float duration, const BigNumber& totalProfit, std::function<void()> complete) {
    if (hotSellPage2) hotSellPage2->Init(duration, totalProfit, std::move(complete), *this);
}

eng::Vector2 HotSellPage::GetHotSellFlyCoinLocalPosInGameUI() const {
    return hotSellPage2 ? hotSellPage2->GetFlyCoinLocalPos() : eng::Vector2{0, 0};
}

void HotSellPage::Remove() {
    if (auto refuse = std::move(_refuse)) {
        _refuse = nullptr;
        // The guard is answered before the callback runs, so the offer counts as closed by then.
        if (hotSellPage1) hotSellPage1->Guard().Answer();
        refuse();
    }
    if (hotSellPage2) hotSellPage2->RunCompleteOnce();
    WindowBase::Remove();
}

}  // namespace game
