/*
 * Shows the offline earnings and pays them out, plainly or through a rewarded ad. Init fills the
 * texts and chooses the buttons, and AddEvent binds their taps. Both tap handlers must first get
 * past TakeTap, which keeps the payout to one. On the ad path the payout waits for the ad's
 * callbacks and goes through the data handler, so it does not depend on the window still being
 * there.
 */
#include "game/ui/OfflineProfitWindow.h"

#include <algorithm>

#include "game/core/config/GameConfig.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/effects/EffectMgr.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/rules/OfflineProfitDataHandler.h"

namespace game {
namespace {

void Show(const eng::Ref<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

}  // namespace

void OfflineProfitWindow::Init() {
    OfflineProfitDataHandler& offline = OfflineProfitDataHandler::Instance();
    if (auto* text = moneyValueText.Get()) text->SetText(BigNumber(offline.GetMoneyValue()).GetShowString());
    const int64_t cap = static_cast<int64_t>(GameConfig::offlineMaxProfitHourTime) * 3600;
    // The time shown stops at the cap: with 2 hours the cap is 7200, and 10000 seconds away are
    // shown as 7200.
    const int shown = static_cast<int>(std::min(offline.GetOfflineTimeSec(), cap));
    if (auto* text = offlineTimeText.Get()) {
        // The template's wording is kept before the first SetText overwrites it; a later Init
        // would otherwise find no placeholders left to fill.
        if (_timeWording.empty()) _timeWording = text->text;
        text->SetText(StrUtil::ReplacePlaceHolders(
            _timeWording, {DateUtil::SecToFormatHourAndMinStr(shown), std::to_string(GameConfig::offlineMaxProfitHourTime)}));
    }
    AnalysisMgr::Instance().ShowOfflineProfitWindow();
    // Either the pair of plain and ad buttons is shown or the single receive button, never both.
    const bool withAd = AdDataHandler::CanWatchAdToday() && offline.IsShowAdButton();
    Show(receiveButton, withAd);
    Show(adButton, withAd);
    Show(receiveOnlyButton, !withAd);
    if (withAd) AnalysisMgr::Instance().OfflineAdButtonShow();
}

void OfflineProfitWindow::AddEvent() {
    for (const auto* button : {&receiveButton, &receiveOnlyButton})
        if (eng::Button* b = button->Get())
            b->onClick.AddListener(eng::Delegate<>::Method(this, &OfflineProfitWindow::OnReceiveButtonClick));
    if (eng::Button* b = adButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &OfflineProfitWindow::OnAdButtonClick));
}

bool OfflineProfitWindow::TakeTap() {
    // A window already closing refuses too, so a tap during its closing cannot pay.
    if (_tapped || IsClosing()) return false;
    _tapped = true;
    for (const auto* button : {&receiveButton, &receiveOnlyButton, &adButton})
        if (eng::Button* b = button->Get()) b->interactable = false;
    return true;
}

void OfflineProfitWindow::OnReceiveButtonClick() {
    if (!TakeTap()) return;
    OfflineProfitDataHandler::Instance().OfflineAddMoney(false);
    if (EffectMgr* effects = EffectMgr::instance) effects->PlayFlyCoinToCoinUIEffect(transform().position(), {}, {});
    Close();
}

void OfflineProfitWindow::OnAdButtonClick() {
    if (!TakeTap()) return;
    AnalysisMgr::Instance().OfflineAdButtonClicked();
    // The ad can outlast the window, so its callbacks hold a Ref and not a raw this.
    eng::Ref<OfflineProfitWindow> self(this);
    AdMgr::Instance().WatchRewardAd(
        AdBtnPosEnum::OfflineProfitDouble,
        [self] {
            // The money is added before the window is looked up, so a player who watched the ad is
            // paid even if the window has gone.
            OfflineProfitDataHandler::Instance().OfflineAddMoney(true);
            if (EffectMgr* effects = EffectMgr::instance) effects->PlayFlyManyCoinEffect({});
            if (OfflineProfitWindow* window = self.Get()) window->Close();
        },
        [self] {
            // A failed ad still pays the plain amount, because the tap is spent and the other
            // buttons are already disabled.
            OfflineProfitDataHandler::Instance().OfflineAddMoney(false);
            if (WindowMgr::instance) WindowMgr::instance->ShowAdFailToast();
            if (OfflineProfitWindow* window = self.Get()) window->Close();
        });
}

}  // namespace game
