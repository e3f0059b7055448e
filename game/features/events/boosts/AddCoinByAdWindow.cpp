/*
 * Shows the coin amount on offer and pays it once an ad has been watched. Refusing closes the
 * window at once; accepting hands over to the ad flow, whose two outcomes each mark the guard
 * answered and then close the window.
 */
#include "game/features/events/boosts/AddCoinByAdWindow.h"

#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/features/events/AdWindowFlow.h"
#include "game/state/rules/GamePlaySettlement.h"

namespace game {

void AddCoinByAdWindow::AddEvent() {
    OnceButtons::Wire(*this,
                      {{acceptButton, [this] { OnAcceptClick(); }}, {refuseButton, [this] { OnRefuseClick(); }}});
}

void AddCoinByAdWindow::Init() {
    if (!addCoinValueText) return;
    // The wording with its placeholder is kept from the first call, since SetText below overwrites
    // it and a second Init would find nothing to replace.
    if (_valueWording.empty()) _valueWording = addCoinValueText->text;
    addCoinValueText->SetText(
        StrUtil::ReplacePlaceHolder(_valueWording, GamePlaySettlement::GetWatchAdGetCoin().GetShowString()));
}

void AddCoinByAdWindow::OnRefuseClick() {
    if (!_guard.MayAct(*this)) return;
    _guard.Answer();
    Close();
}

void AddCoinByAdWindow::OnAcceptClick() {
    if (!_guard.MayAct(*this)) return;
    AdWindowFlow::Watch<AddCoinByAdWindow>(
        this, _guard, ParkEventAdPlacement::AddCoinWindow,
        [](AddCoinByAdWindow& window) {
            window.Guard().Answer();
            GamePlaySettlement::WatchGetCoinAdComplete();
            window.Close();
        },
        [](AddCoinByAdWindow& window) {
            window.Guard().Answer();
            AdWindowFlow::ShowAdFailToast();
            LogUtil::Log("广告播放失败!");
            window.Close();
        });
}

}  // namespace game
