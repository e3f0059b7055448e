/*
 * Shows what claiming an order will do for its guest, then performs the claim. Init stores the
 * order and reads the guest's current level and experience; the projected result selects one of
 * two animations, a bar that moves within the level or one that fills up and then plays the
 * level-up effects. The plain and the ad claim share one flag, so they exclude each other, and a
 * successful claim closes this window and opens the order window. The running tweens are kept in
 * members so that Remove can stop them.
 */
#include "game/features/orders/orders/GuestUpgradeWindow.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"

namespace game {

namespace {

// Rounds to the nearest whole number instead of cutting off, so a counting tween at 12.6 shows 13.
std::string Whole(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

// Takes the member by reference and clears it, so a second call finds null and does nothing.
void Kill(std::shared_ptr<eng::Tween>& tween) {
    if (tween) tween->Kill();
    tween = nullptr;
}

}  // namespace

// Expects a fraction: 0.25 becomes "+25%".
std::string GuestUpgradeWindow::Percent(float value) { return "+" + Whole(value * 100) + "%"; }

void GuestUpgradeWindow::Init(const Order& order) {
    // A copy is kept because the claims need the order's id long after this call, in the ad's case
    // from a later callback.
    data = order;
    if (gainBtn) gainBtn->onClick.AddListener(eng::Delegate<>::Method(this, &GuestUpgradeWindow::OnGain));
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::GuestOrderGainWindowAdButtonShow);
    SetExpModule();
    // When no ad may be watched today the button is hidden and gets no listener, which leaves the
    // plain claim as the only way on.
    if (!AdDataHandler::CanWatchAdToday()) {
        if (doubleGainBtn) doubleGainBtn->gameObject().SetActive(false);
    } else if (doubleGainBtn) {
        doubleGainBtn->onClick.AddListener(eng::Delegate<>::Method(this, &GuestUpgradeWindow::OnDoubleGain));
    }
}

void GuestUpgradeWindow::SetExpModule() {
    if (const GuestConfig* guest = GuestConfigMgr::Instance().GetGuestConfigById(data.guestId))
        if (guestIcon) CommonClassExtension::SetGuestBodySpriteAsync(guestIcon.Get(), guest->skin);
    LogUtil::Log(std::to_string(data.guestId) + "顾客id");
    int level = 1, exp = 0, need = -1;
    float ratio = 0;
    std::optional<std::string> label;
    GuestDataHandler::Instance().GetGuestLevelAndExp(data.guestId, level, exp, need, ratio, label);
    UpdateGuestDataAndDispose(level, exp, need, ratio, label.value_or(""));
}

void GuestUpgradeWindow::UpdateGuestDataAndDispose(int level, int exp, int need, float ratio,
                                                   const std::string& label) {
    if (levelTxt) levelTxt->SetText("LV." + std::to_string(level));
    if (addExpPlanTxt) addExpPlanTxt->SetText(Percent(ratio));
    if (attributeNameTxt) attributeNameTxt->SetText(LocalizationMgr::GetText(label) + ":");
    if (coinTxt) coinTxt->SetText(data.rewardCoinValue.num.GetShowString());
    auto& guests = GuestDataHandler::Instance();
    // At the top level there is nothing to count towards, so the bar is shown full and the return
    // comes before any tween is created.
    if (guests.IsGuestMaxLevel(data.guestId)) {
        if (progressImg) progressImg->fillAmount = 1;
        if (expTxt) expTxt->SetText("Level Max");
        return;
    }
    // The projected values only drive the animation here; the claim itself is made in OnGain or
    // OnDoubleGain.
    int newLevel = level, newExp = exp, newNeed = need;
    float newProfit = 0;
    guests.GetGuestLevelAndExpAfterGetExp(data.guestId, GameConfig::orderSystemGuestGetExp, newLevel, newExp, newNeed,
                                          newProfit);
    if (newLevel > level) {
        // The bonus shown is the level's attribute value, before and after.
        const GuestLevelConfig* next = GuestConfigMgr::Instance().GetGuestLevelConfigByIdAndLevel(data.guestId, newLevel);
        // A level-up passes the old experience and the old need, because the bar first has to
        // finish the level being left. If the new level has no config, the old bonus is used for
        // both ends and the number stays still.
        UpProgressBar(exp, need, newLevel, ratio, next ? next->attributeValue : ratio);
    } else {
        // The target experience comes first and the current one last, the reverse of the order in
        // UpProgressBar.
        UnUpProgressBar(newExp, newNeed, exp);
    }
}

void GuestUpgradeWindow::CountExp(int from, int to, int need) {
    eng::Ref<GuestUpgradeWindow> self(this);
    // The running value lives on the heap because the getter and the setter lambdas share it and
    // both outlive this call.
    auto counted = std::make_shared<float>(static_cast<float>(from));
    expTxtCo = eng::Tweens::To<float>([counted] { return *counted; },
                                      [self, counted, need](float v) {
                                          *counted = v;
                                          if (GuestUpgradeWindow* w = self.Get())
                                              if (w->expTxt) w->expTxt->SetText(Whole(v) + "/" + std::to_string(need));
                                      },
                                      static_cast<float>(to), 1);
}

void GuestUpgradeWindow::UnUpProgressBar(int t_exp, int t_need, int n_exp) {
    CountExp(n_exp, t_exp, t_need);
    // Guards the divisions below; the text count has already started by then. Going from 30 to 50
    // with a need of 100 moves the bar from 0.3 to 0.5.
    if (!progressImg || t_need <= 0) return;
    eng::Ref<eng::Image> bar = progressImg;
    bar->fillAmount = static_cast<float>(n_exp) / static_cast<float>(t_need);
    unUpProgressCo = eng::Tweens::To<float>([bar] { return bar ? bar->fillAmount : 0.f; },
                                            [bar](float v) { if (bar) bar->fillAmount = v; },
                                            static_cast<float>(t_exp) / static_cast<float>(t_need), 1);
}

void GuestUpgradeWindow::UpProgressBar(int n_exp, int n_need, int t_level, float n_ratio, float t_ratio) {
    eng::Ref<GuestUpgradeWindow> self(this);
    // Counts up to the need itself, not to the experience left over in the new level: with 80 of
    // 100 the text runs from 80 to 100 while the bar goes from 0.8 to 1.
    CountExp(n_exp, n_need, n_need);
    if (!progressImg) return;
    eng::Ref<eng::Image> bar = progressImg;
    bar->fillAmount = n_need > 0 ? static_cast<float>(n_exp) / static_cast<float>(n_need) : 0;
    unUpProgressCo = eng::Tweens::To<float>([bar] { return bar ? bar->fillAmount : 0.f; },
                                            [bar](float v) { if (bar) bar->fillAmount = v; }, 1.f, 1);
    unUpProgressCo->SetEase(eng::Ease::OutQuad);
    // The new level, the bonus count and the effects wait for the full bar. The ratios are
    // multiplied by 100 because AddExpPlanTxtToTween counts in percent.
    unUpProgressCo->OnComplete([self, t_level, n_ratio, t_ratio] {
        GuestUpgradeWindow* w = self.Get();
        if (!w) return;
        w->ArrowsUpIconEffect();
        w->AddExpPlanTxtToTween(n_ratio * 100, t_ratio * 100);
        if (w->expTxt) w->expTxt->SetText("Level Up");
        w->PlayLevelUpFlash();
        if (w->levelTxt) w->levelTxt->SetText("LV." + std::to_string(t_level));
        if (w->upLevelEffectObj) w->upLevelEffectObj->SetActive(true);
    });
}

void GuestUpgradeWindow::PlayLevelUpFlash() {
    if (!upgradeEffectImg) return;
    eng::Image* flash = upgradeEffectImg.Get();
    flash->gameObject().SetActive(true);
    eng::Ref<eng::Image> ref = upgradeEffectImg;
    // The scaling and the fade below run side by side for the same 2 seconds. The end of the
    // scaling hides the image and sets its alpha back to 1, since the fade has taken it to 0.
    upgradeEffectCo = eng::Tweens::Scale(flash->transform(), {1.3f, 3, 0}, 2);
    upgradeEffectCo->OnComplete([ref] {
        if (!ref) return;
        ref->SetAlpha(1);
        ref->gameObject().SetActive(false);
    });
    upgradeEffectFadeCo = eng::Tweens::To<float>([ref] { return ref ? ref->color.a : 0.f; },
                                                 [ref](float a) { if (ref) ref->SetAlpha(a); }, 0.f, 2);
    upgradeEffectFadeCo->SetEase(eng::Ease::OutCirc);
}

void GuestUpgradeWindow::ArrowsUpIconEffect() {
    if (!arrowsUpIcon) return;
    arrowsUpIcon->gameObject().SetActive(true);
    // The target is built from the icon's current local position, so the arrow rises 10 units from
    // wherever the layout has put it.
    eng::Vector3 start = arrowsUpIcon->localPosition();
    arrowsCo = eng::Tweens::MoveLocal(*arrowsUpIcon, {start.x, start.y + 10, start.z}, 0.5f);
    arrowsCo->SetLoops(-1);
}

// Both numbers are already percentages, 25 and not 0.25, unlike the argument of Percent.
void GuestUpgradeWindow::AddExpPlanTxtToTween(float startNum, float endNum) {
    if (!addExpPlanTxt) return;
    addExpPlanTxt->gameObject().SetActive(true);
    eng::Ref<eng::Text> text = addExpPlanTxt;
    auto counted = std::make_shared<float>(startNum);
    addExpPlanCo = eng::Tweens::To<float>([counted] { return *counted; },
                                          [counted, text](float v) {
                                              *counted = v;
                                              if (text) text->SetText("+" + Whole(v) + "%");
                                          },
                                          endNum, 1);
}

void GuestUpgradeWindow::ReopenOrderWindow() {
    if (!WindowMgr::instance) return;
    // The callback captures nothing from this window, so it can run after this window has closed.
    WindowMgr::instance->ShowAsync<OrderSystemWindow>("OrderSystemWindow", [](OrderSystemWindow* window) {
        if (window) window->Init();
    });
}

void GuestUpgradeWindow::OnGain() {
    if (claimStarted_ || IsClosing()) return;
    // Set before the claim so that a second tap on either button returns early. It stays set when
    // the claim fails, because the window closes then too.
    claimStarted_ = true;
    int newId = -1;
    if (!OrderSystemDataHandler::Instance().TryRewardMaterialOrder(data.id, false, newId).result) {
        Close();
        if (WindowMgr::instance) WindowMgr::instance->ShowToast(LocalizationMgr::GetText("showToast_RewardOrderFail"), 1);
        return;
    }
    // The icon's position is read before AfterClaim closes the window; without an icon the coins
    // start from the zero vector.
    OrdersServices::Get().PlayFlyCoinToCoinUIEffect(coinIcon ? coinIcon->position() : eng::Vector3{}, nullptr);
    AfterClaim(false);
}

void GuestUpgradeWindow::OnDoubleGain() {
    if (claimStarted_ || IsClosing()) return;
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::GuestOrderGainWindowAdButtonClicked);
    eng::Ref<GuestUpgradeWindow> self(this);
    // Held for as long as the ad runs, which also blocks the plain claim meanwhile. The order is
    // rewarded only in the success callback, with true passed for the doubled claim.
    claimStarted_ = true;
    OrdersServices::Get().WatchRewardAd(
        kDoubleAd,
        [self] {
            GuestUpgradeWindow* w = self.Get();
            if (!w) return;
            int newId = -1;
            if (!OrderSystemDataHandler::Instance().TryRewardMaterialOrder(w->data.id, true, newId).result) {
                w->Close();
                return;
            }
            OrdersServices::Get().PlayFlyManyCoinEffect(nullptr);
            w->AfterClaim(true);
        },
        [self] {
            // A failed ad releases the flag, so the player can try the ad again or take the plain
            // claim.
            if (GuestUpgradeWindow* w = self.Get()) w->claimStarted_ = false;
            if (WindowMgr::instance) WindowMgr::instance->ShowToast(LocalizationMgr::GetAdFailText(), 1);
        });
}

void GuestUpgradeWindow::AfterClaim(bool) {
    Close();
    ReopenOrderWindow();
}

void GuestUpgradeWindow::Remove() {
    // Stops the tweens before the base class removes the window. A new tween member has to be
    // added to this list, or it would be left running.
    for (auto* tween : {&arrowsCo, &addExpPlanCo, &expTxtCo, &unUpProgressCo, &upgradeEffectCo, &upgradeEffectFadeCo})
        Kill(*tween);
    WindowBase::Remove();
}

}  // namespace game
