/*
 * Fills in the profit text and, on a tap, runs the callback of that button and closes.
 */
#include "game/features/events/hotsell/HotSellConfirmWindow.h"

#include "game/core/util/StrUtil.h"

namespace game {

void HotSellConfirmWindow::AddEvent() {
    // The lambdas read _accept and _refuse at the tap, so Init may set them after the buttons are
    // wired.
    OnceButtons::Wire(*this, {{acceptBtn, [this] { Answer(_accept); }}, {refuseBtn, [this] { Answer(_refuse); }}});
}

void HotSellConfirmWindow::Init(const BigNumber& totalProfit, std::function<void()> accept,
                                std::function<void()> refuse) {
    _accept = std::move(accept);
    _refuse = std::move(refuse);
    if (!profitText) return;
    if (_profitWording.empty()) _profitWording = profitText->text;
    profitText->SetText(StrUtil::ReplacePlaceHolder(_profitWording, totalProfit.GetShowString()));
}

void HotSellConfirmWindow::Answer(const std::function<void()>& action) {
    if (!_guard.MayAct(*this)) return;
    _guard.Answer();
    // Runs before Close, because the callback is a member of this window.
    if (action) action();
    Close();
}

}  // namespace game
