/*
 * Shows the profit of a finished hot sell and settles it through HotSellDataHandler, passing false
 * from the plain button and true after a watched ad. Both paths mark the guard answered before
 * paying and close last.
 */
#include "game/features/events/hotsell/HotSellFinishWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/util/StrUtil.h"
#include "game/features/events/AdWindowFlow.h"
#include "game/features/events/ParkEventServices.h"
#include "game/state/handlers/HotSellDataHandler.h"

namespace game {

void HotSellFinishWindow::AddEvent() {
    OnceButtons::Wire(*this, {{acceptBtn, [this] { OnAcceptClick(); }}, {adAcceptBtn, [this] { OnAdAcceptClick(); }}});
}

void HotSellFinishWindow::Init(const BigNumber& totalProfit) {
    if (!profitText) return;
    // Kept from the first Init, as SetText replaces the placeholder in the label.
    if (_profitWording.empty()) _profitWording = profitText->text;
    profitText->SetText(StrUtil::ReplacePlaceHolder(_profitWording, totalProfit.GetShowString()));
}

void HotSellFinishWindow::OnAcceptClick() {
    if (!_guard.MayAct(*this)) return;
    _guard.Answer();
    HotSellDataHandler::Instance().AcceptHotSellProfit(false);
    // The coins fly from the button, or from the window's own position if there is no button; the
    // position is read before Close.
    if (IParkEventServices* services = ParkEventServices::Get())
        services->PlayFlyCoinToCoinUIEffect(acceptBtn ? acceptBtn->transform().position() : transform().position());
    Close();
}

void HotSellFinishWindow::OnAdAcceptClick() {
    if (!_guard.MayAct(*this)) return;
    // A failed ad shows a toast and leaves the window open with the profit still unpaid.
    AdWindowFlow::Watch<HotSellFinishWindow>(
        this, _guard, ParkEventAdPlacement::HotSellDouble,
        [](HotSellFinishWindow& window) {
            if (!window.Guard().MayAct(window)) return;
            window.Guard().Answer();
            HotSellDataHandler::Instance().AcceptHotSellProfit(true);
            if (IParkEventServices* services = ParkEventServices::Get()) services->PlayFlyManyCoinEffect();
            window.Close();
        },
        [](HotSellFinishWindow&) { AdWindowFlow::ShowAdFailToast(); });
}

}  // namespace game
