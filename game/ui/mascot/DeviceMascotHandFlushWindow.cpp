/*
 * Offers to restore the mascot's clicks in exchange for a rewarded ad, or for free through a
 * separate button. Init runs once and sets up the buttons, the remaining-ad count, the mascot's
 * picture, the clock text and the descriptions. Both ways of recovering go through
 * MascotDataHandler and then OnClose, which takes the text off MascotWindowClock before closing.
 * `_adPending` spans the time from the request of an ad to its result and keeps a second one from
 * starting.
 */
#include "game/ui/mascot/DeviceMascotHandFlushWindow.h"

#include <cstdio>

#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/MascotDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/ui/mascot/MascotWindowClock.h"

namespace game {
namespace {

void Show(const eng::Ref<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

// Keeps one digit after the point, so 2.5 gives "2.5" and 3 gives "3.0"; snprintf cuts anything
// longer than the buffer.
std::string OneDecimal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

void Toast(const char* key) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToastByKey(key);
}

}  // namespace

void DeviceMascotHandFlushWindow::Init() {
    // A repeated call would add the click listeners and the clock text again.
    if (_inited) return;
    _inited = true;
    AnalysisMgr::Instance().MascotAdButtonShow();
    if (eng::Button* b = closeBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &DeviceMascotHandFlushWindow::OnClose));
    SetBtnState();
    ResetOnHand();
    ShowMascot();
    MascotWindowClock::Add(timeTxt.Get());
    SetTexts();
}

// Binds one of two buttons. While ads are left for today it is the confirm button; otherwise the
// count is hidden and the other button takes its place, answering a tap with a toast only.
void DeviceMascotHandFlushWindow::SetBtnState() {
    if (AdDataHandler::CanWatchAdToday()) {
        if (eng::Button* b = confimBtn.Get())
            b->onClick.AddListener(eng::Delegate<>::Method(this, &DeviceMascotHandFlushWindow::OnConfimBtn));
        return;
    }
    if (eng::Text* t = numTxt.Get()) t->gameObject().SetActive(false);
    Show(notConfimBtn, true);
    Show(confimBtn, false);
    if (eng::Button* b = notConfimBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &DeviceMascotHandFlushWindow::OnNotConfimBtn));
}

void DeviceMascotHandFlushWindow::OnNotConfimBtn() { Toast("showToast_NoTotalAdTimesToday"); }

// `num` is also what OnConfimBtn checks before it plays an ad. The label's own text serves as the
// pattern, so its place holders are used up by the first call.
void DeviceMascotHandFlushWindow::ResetOnHand() {
    num = MascotDataHandler::Instance().GetRemainWatchAdTime();
    numMax = GameConfig::mascotEveryDayWatchAdTime;
    if (eng::Text* t = numTxt.Get())
        t->SetText(StrUtil::ReplacePlaceHolders(t->text, {std::to_string(num), std::to_string(numMax)}));
}

void DeviceMascotHandFlushWindow::ShowMascot() {
    eng::SkeletonGraphic* skeleton = sg.Get();
    if (!skeleton) return;
    // A level below 1 uses the row of level 1, so there is a mascot to show before the device has
    // a level.
    const int level = DeviceDataHandler::Instance().GetDeviceLevel(parkObjIdEnum::Mascot);
    const DeviceConfig* row = DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(parkObjIdEnum::Mascot,
                                                                                       level < 1 ? 1 : level);
    if (!row || row->imgInScene.empty()) {
        LogUtil::LogErr("DeviceMascotHandFlushWindow: the mascot's row names no skin");
    } else {
        skeleton->initialSkinName = row->imgInScene.front();
    }
    // Initialize comes after the skin name, which it reads while building the skeleton, and before
    // the animation state is fetched. If no skin was found, the skeleton keeps the name it already
    // had.
    skeleton->Initialize(true);
    if (eng::AnimationState* state = skeleton->animationState()) state->SetAnimation(0, "1", true);
}

void DeviceMascotHandFlushWindow::SetTexts() {
    if (eng::Text* t = recoverMessageTxt.Get()) {
        // Seconds per click times the clicks in a node, turned into minutes. Dividing by 60.0
        // keeps the fraction: 30 s and 5 clicks would give 150 / 60.0 = 2.5.
        const double minutes = GameConfig::mascotClickCdSec * GameConfig::mascotNodeLength / 60.0;
        t->SetText(StrUtil::ReplacePlaceHolders(LocalizationMgr::GetText("UI_Mascot_RecoverRate"),
                                                {OneDecimal(minutes), std::to_string(GameConfig::mascotNodeLength)}));
    }
    // The 10 is the value to fall back on when the property can't be read.
    const int maxNum =
        GamePropertyMgr::Instance().TryGetPropertyValue(parkObjIdEnum::Mascot, PropertyIdEnum::MascotMaxClickCount, 10);
    LogUtil::Log("maxNum=" + std::to_string(maxNum));
    LogUtil::Log("proNum=" + std::to_string(GameConfig::mascotProtectedAdRecoverClickTime));
    eng::Text* t = desc.Get();
    if (!t) return;
    // The second wording, which names the number of clicks an ad restores, is used only if that
    // number is above the mascot's maximum. With equal values the plain text is shown.
    if (maxNum < GameConfig::mascotProtectedAdRecoverClickTime)
        t->SetText(StrUtil::ReplacePlaceHolders(LocalizationMgr::GetText("UI_Mascot_Desc2"),
                                                {std::to_string(GameConfig::mascotProtectedAdRecoverClickTime)}));
    else
        t->SetText(LocalizationMgr::GetText("UI_Mascot_Desc"));
}

void DeviceMascotHandFlushWindow::OnConfimBtn() {
    if (_adPending || IsClosing()) return;
    // Counted before the check of `num`, so a tap with no ads left is reported as a click too.
    AnalysisMgr::Instance().MascotAdButtonClicked();
    if (num <= 0) {
        Toast("showToast_AdPlayTimesReachedMax");
        return;
    }
    _adPending = true;
    // The ad can outlast the window, so the callbacks hold a Ref and look the window up again
    // instead of using `this`.
    eng::Ref<DeviceMascotHandFlushWindow> self(this);
    AdMgr::Instance().WatchRewardAd(
        AdBtnPosEnum::Mascot,
        [self] {
            DeviceMascotHandFlushWindow* window = self.Get();
            if (!window) return;
            window->_adPending = false;
            MascotDataHandler::Instance().WatchAdToRecoverMascot(false);
            window->OnClose();
        },
        [self] {
            // Clearing the flag lets the player try again after a failed ad; the toast appears
            // even if the window has gone.
            if (DeviceMascotHandFlushWindow* window = self.Get()) window->_adPending = false;
            if (WindowMgr::instance) WindowMgr::instance->ShowAdFailToast();
        });
}

void DeviceMascotHandFlushWindow::OnClose() {
    MascotWindowClock::Remove();
    Close();
}

// Only switches which button is visible; the free button's click is bound in
// GetFreeBtnForTutorial.
void DeviceMascotHandFlushWindow::HideAdBtnAndShowFreeBtn() {
    Show(confimBtn, false);
    Show(freeBtn, true);
}

// Shows the free button and hands it to the caller, or null if the window has none. `_freeBound`
// keeps repeated calls from adding the click listener again, so one tap recovers once.
eng::Button* DeviceMascotHandFlushWindow::GetFreeBtnForTutorial() {
    eng::Button* button = freeBtn.Get();
    if (!button) return nullptr;
    button->gameObject().SetActive(true);
    if (!_freeBound) {
        _freeBound = true;
        button->onClick.AddListener(eng::Delegate<>::Method(this, &DeviceMascotHandFlushWindow::OnFreeBtn));
    }
    return button;
}

void DeviceMascotHandFlushWindow::OnFreeBtn() {
    if (IsClosing()) return;
    // Passes true where the ad path passes false, which tells the handler that no ad was watched.
    MascotDataHandler::Instance().WatchAdToRecoverMascot(true);
    OnClose();
}

// Takes the text off the clock without closing the window, unlike OnClose.
void DeviceMascotHandFlushWindow::RemoveEvent() { MascotWindowClock::Remove(); }

}  // namespace game
