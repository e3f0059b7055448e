/*
 * Shows one of two accept buttons, depending on whether the current hot sell is free, and turns
 * the first valid tap into a single answer. Taps pass through MayAct, which needs both a living
 * page and an unanswered guard. Accepting answers the guard, tells the page, plays the way out and
 * only then runs the accept action; refusing runs its action at once.
 */
#include "game/features/events/hotsell/HotSellPage1.h"

#include "engine/core/GameObject.h"
#include "game/core/util/StrUtil.h"
#include "game/features/events/AdWindowFlow.h"
#include "game/features/events/ParkEventServices.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/state/handlers/HotSellDataHandler.h"

namespace game {

void HotSellPage1::Awake() {
    OnceButtons::Wire(*this, {{freeAcceptBtn, [this] { OnFreeAcceptClick(); }},
                              {adAcceptBtn, [this] { OnAdAcceptClick(); }},
                              {refuseBtn, [this] { OnRefuseClick(); }}});
}

void HotSellPage1::Init(HotSellPage& page, const BigNumber& totalProfit, std::function<void(bool)> accept,
                        std::function<void()> refuse) {
    _page = eng::Ref<HotSellPage>(&page);
    acceptAction = std::move(accept);
    refuseAction = std::move(refuse);
    const bool free = HotSellDataHandler::Instance().IsCurFree();
    if (freeAcceptBtn) freeAcceptBtn->gameObject().SetActive(free);
    if (adAcceptBtn) adAcceptBtn->gameObject().SetActive(!free);
    if (!free) ParkEventServices::Analytics("HotSellButtonShow");
    if (profitText) {
        // The wording with its placeholder is kept from the first call, because SetText overwrites
        // it and a second Init would have nothing left to replace.
        if (_profitWording.empty()) _profitWording = profitText->text;
        profitText->SetText(StrUtil::ReplacePlaceHolder(_profitWording, totalProfit.GetShowString()));
    }
    if (anim) anim->PlayInAnim();
}

bool HotSellPage1::MayAct() const {
    const HotSellPage* page = _page.Get();
    return page && _guard.MayAct(*page);
}

// Checks MayAct again although the click handlers did, since the page may have gone or been
// answered while an ad was running. OnAccepted comes before the animation, so closing the page
// during the way out no longer sends a refusal.
void HotSellPage1::LeaveAndAccept(bool isFree) {
    if (!MayAct()) return;
    _guard.Answer();
    if (HotSellPage* page = _page.Get()) page->OnAccepted();
    eng::Ref<HotSellPage1> self(this);
    auto done = [self, isFree] {
        HotSellPage1* view = self.Get();
        if (!view) return;
        // The action runs before the view is hidden, and it is skipped if the view has gone by the
        // end of the animation.
        if (view->acceptAction) view->acceptAction(isFree);
        view->gameObject().SetActive(false);
    };
    if (anim)
        anim->PlayOutEffect(done);
    else
        done();
}

void HotSellPage1::OnFreeAcceptClick() {
    if (!MayAct()) return;
    LeaveAndAccept(true);
}

void HotSellPage1::OnAdAcceptClick() {
    if (!MayAct()) return;
    ParkEventServices::Analytics("HotSellButtonClicked");
    AdWindowFlow::Watch<HotSellPage1>(
        this, _guard, ParkEventAdPlacement::HotSellStart, [](HotSellPage1& view) { view.LeaveAndAccept(false); },
        [](HotSellPage1&) { AdWindowFlow::ShowAdFailToast(); });
}

void HotSellPage1::OnRefuseClick() {
    if (!MayAct()) return;
    _guard.Answer();
    if (refuseAction) refuseAction();
}

}  // namespace game
