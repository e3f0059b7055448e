/*
 * Offers the ways into a treasure hunt and starts the run once one of them is accepted.
 * SetViewBtnState picks the start button to show, and its handler takes the cost through
 * TreasureHuntDataHandler before calling OpenGameWindow, which closes this window and leaves the
 * hunt window to open on its removal. A countdown chained from one-second delays refreshes the
 * buttons when a free start is due. The flags started_ and adWaiting_ keep repeated presses from
 * paying or starting twice.
 */
#include "game/treasurehunt/GoTreasureHuntWindow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/DelayUtil.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {
namespace {

void Bind(const eng::Ref<eng::Button>& button, GoTreasureHuntWindow* window, void (GoTreasureHuntWindow::*member)()) {
    if (eng::Button* b = button.Get()) b->onClick.AddListener(eng::Delegate<>::Method(window, member));
}

void Show(const eng::Ref<eng::Button>& button, bool isView) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(isView);
}

}  // namespace

void GoTreasureHuntWindow::Init() {
    if (TutorialDataHandler::Instance().HasTreasureHuntTutorialPass()) TreasureHuntServices::Get().OpenHuntWindow();
    SetViewBtnState();
    SetIsHaveSnowSculpture();
    Bind(closeBtn, this, &GoTreasureHuntWindow::CloseWindow);
    Bind(goBtn, this, &GoTreasureHuntWindow::OnGo);
    Bind(funcGoBtn, this, &GoTreasureHuntWindow::OnFuncGo);
    Bind(adGoBtn, this, &GoTreasureHuntWindow::OnAdGo);
    Bind(unGoBtn, this, &GoTreasureHuntWindow::OnUnGo);
    Bind(snowSculptureBtn, this, &GoTreasureHuntWindow::OnSnowSculpturePreview);
    Bind(perViewMask, this, &GoTreasureHuntWindow::HideBubble);
    // Callbacks hold this reference and look the window up when they run, so one that outlives the
    // window does nothing.
    eng::Ref<GoTreasureHuntWindow> self(this);
    auto bubbleOf = [this, self](eng::Ref<eng::Button> item, std::string title, std::string text) {
        // The title becomes part of the delegate's name, which gives each of the three buttons a
        // name of its own under the same owner.
        if (eng::Button* b = item.Get())
            b->onClick.AddListener(eng::Delegate<>::Lambda(this, "bubble" + title, [self, item, title, text] {
                if (GoTreasureHuntWindow* w = self.Get()) w->ShowBubble(item.Get(), title, text);
            }));
    };
    bubbleOf(funcCardBtn, "Common_FunctionCard", "UI_TreasureHunt_Go_FunctionCardDesc");
    bubbleOf(materialBtn, "Common_Material", "UI_TreasureHunt_Go_MaterialDesc");
    bubbleOf(coinBtn, "Common_Coin", "UI_TreasureHunt_Go_CoinDesc");
}

void GoTreasureHuntWindow::SetViewBtnState() {
    TreasureHuntDataHandler& hunt = TreasureHuntDataHandler::Instance();
    int64_t seconds = 0;
    int left = hunt.GetFreeStartRemainTimesAndSecToRecover(seconds);
    // Counts down only if a start can still be recovered today, the free starts are below their
    // limit and there is time left to wait.
    if (hunt.GetRestRecoverTimesToday() > 0 && left < GameConfig::treasureHuntFreeStartTimesUpperLimit && seconds > 0)
        StartCountdown(seconds);
    if (eng::Text* t = freeGoTxt.Get()) t->SetText(LocalizationMgr::GetText("UI_TreasureHunt_Go_Go"));
    if (eng::Text* t = freeNumTxt.Get())
        t->SetText(StrUtil::ReplacePlaceHolders(
            "({0}/{1})", {std::to_string(left), std::to_string(GameConfig::treasureHuntFreeStartTimesUpperLimit)}));
    // The flags exclude one another in the order free, card, ad. With no free start and one card,
    // only the card button shows, even if an ad could be watched; with none of the three, the
    // button that just explains remains.
    bool free = left > 0;
    bool card = !free && static_cast<int>(hunt.GetTreasureHuntCardNum().GetDoubleValue()) > 0;
    bool ad = !free && !card && hunt.GetTreasureHuntStartAdTimesToday() < GameConfig::treasureHuntStartAdTimesEveryday &&
              AdDataHandler::CanWatchAdToday();
    Show(goBtn, free);
    Show(funcGoBtn, card);
    Show(adGoBtn, ad);
    Show(unGoBtn, !free && !card && !ad);
    // Runs at each refresh that shows the ad button, so one window can report it more than once.
    if (ad) TreasureHuntServices::Get().HuntGoButtonShow();
}

void GoTreasureHuntWindow::StartCountdown(int64_t seconds) {
    // Stops the old chain first; two running at once would both write the label and overwrite each
    // other's handle in co.
    if (co) StopRoutine(co);
    eng::Ref<GoTreasureHuntWindow> self(this);
    co = DelayUtil::DelayToDo(*this, 0, [self, seconds] {
        GoTreasureHuntWindow* w = self.Get();
        if (!w) return;
        if (eng::Text* t = w->remainTimeTxt.Get()) t->gameObject().SetActive(true);
        LogUtil::Log("进入计时协程");
        // Starting one lower makes the chain last the full wait: 3 seconds show 2, 1 and 0, one
        // second each, and then the buttons refresh.
        w->Tick(seconds - 1);
    });
}

void GoTreasureHuntWindow::Tick(int64_t seconds) {
    if (eng::Text* t = remainTimeTxt.Get())
        t->SetText(StrUtil::ReplacePlaceHolder(LocalizationMgr::GetText("UI_TreasureHunt_Go_Recover"),
                                               DateUtil::SecToFormatMinStr(static_cast<int>(std::max<int64_t>(seconds, 0)))));
    eng::Ref<GoTreasureHuntWindow> self(this);
    co = DelayUtil::DelayToDo(*this, 1, [self, seconds] {
        GoTreasureHuntWindow* w = self.Get();
        if (!w) return;
        if (seconds > 0) return w->Tick(seconds - 1);
        // Cleared before the refresh, which may start a new countdown. The test after it relies on
        // this: co is set again only if a new countdown began, and otherwise the label is hidden.
        w->co = {};
        w->SetViewBtnState();
        if (!w->co)
            if (eng::Text* t = w->remainTimeTxt.Get()) t->gameObject().SetActive(false);
    });
}

void GoTreasureHuntWindow::Close() {
    // Drops the pending tick so that it does not refresh the buttons of a closing window.
    if (co) StopRoutine(co);
    co = {};
    WindowBase::Close();
}

void GoTreasureHuntWindow::Toast(const std::string& text) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(text, 1);
}

void GoTreasureHuntWindow::OnGo() {
    if (started_ || IsClosing()) return;
    // The free start is used up before the window closes. A refusal leaves started_ false, so the
    // player can press again.
    if (!TreasureHuntDataHandler::Instance().TryUseFreeStartOneTime().result) return Toast("Pass Join Lose");
    OpenGameWindow();
}

void GoTreasureHuntWindow::OnFuncGo() {
    if (started_ || IsClosing()) return;
    if (!TreasureHuntDataHandler::Instance().TryUseTreasureHuntCard().result) return Toast("Func Join Lose");
    OpenGameWindow();
}

void GoTreasureHuntWindow::OnAdGo() {
    // adWaiting_ blocks a second ad request while one is pending. Both callbacks clear it, so a
    // failed ad can be tried again.
    if (started_ || adWaiting_ || IsClosing()) return;
    adWaiting_ = true;
    TreasureHuntServices::Get().HuntGoButtonClicked();
    eng::Ref<GoTreasureHuntWindow> self(this);
    TreasureHuntServices::Get().WatchRewardAd(
        GoTreasureHuntAdPos,
        [self] {
            GoTreasureHuntWindow* w = self.Get();
            if (!w) return;
            w->adWaiting_ = false;
            // The day's ad start is counted here, after the ad has succeeded, so a failed ad uses
            // none up.
            if (!TreasureHuntDataHandler::Instance().TryUseTreasureHuntStartAdOneTimeToday().result)
                return w->Toast("Ad Join Lose");
            w->OpenGameWindow();
        },
        [self] {
            GoTreasureHuntWindow* w = self.Get();
            if (!w) return;
            w->adWaiting_ = false;
            w->Toast("Ad Join Lose");
        });
}

void GoTreasureHuntWindow::OnUnGo() { Toast(LocalizationMgr::GetText("showToast_NoTimes")); }

void GoTreasureHuntWindow::GoToTreasureHuntCloseWindow() {
    // This way in takes no free start, card or ad, so it does nothing in a production build.
    if (GameConfig::IsProd() || started_) return;
    OpenGameWindow();
}

void GoTreasureHuntWindow::OpenGameWindow() {
    // Set before closing begins, because the handlers test it and a press during the close must
    // not pay for another run.
    started_ = true;
    for (const auto* b : {&goBtn, &funcGoBtn, &adGoBtn, &unGoBtn})
        if (eng::Button* button = b->Get()) button->interactable = false;
    // Must be registered before Close. The hunt window opens only when this one is removed, and
    // the delegate captures nothing of this window, which is on its way out.
    onWindowRemove.AddListener(eng::Delegate<WindowBase*>::Static("openHuntGame", [](WindowBase*) {
        if (!WindowMgr::instance) return;
        WindowMgr::instance->ShowAsync<TreasureHuntWindow>(WindowPrefabKeyEnum::treasureHuntWindow,
                                                          [](TreasureHuntWindow* game) {
                                                              if (game) game->Init();
                                                          });
    }));
    Close();
}

// Puts the tutorial's free button in place of the paying ones. Pressing it uses up no start and
// does not open the hunt window from here; what follows is left to the callback.
void GoTreasureHuntWindow::ShowFreeBtnForTutorial(std::function<void()> complete) {
    Show(freeBtn, true);
    Show(goBtn, false);
    Show(adGoBtn, false);
    Show(funcGoBtn, false);
    eng::Ref<GoTreasureHuntWindow> self(this);
    if (eng::Button* b = freeBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Lambda(this, "tutorialFree", [self, complete] {
            GoTreasureHuntWindow* w = self.Get();
            if (!w || w->started_) return;
            // Set before the callback runs, so a second press does not call it again. Close comes
            // last, so the window is still open during the callback.
            w->started_ = true;
            if (complete) complete();
            w->Close();
        }));
}

void GoTreasureHuntWindow::StopLayoutForTutorial() {
    // With the layout group off, the items are no longer rearranged when one of them is changed.
    // Only the first group found is switched off.
    if (auto* layout = gameObject().GetComponentInChildren<eng::HorizontalLayoutGroup>()) layout->SetEnabled(false);
}

void GoTreasureHuntWindow::SetIsHaveSnowSculpture() {
    // With the zone unlocked the icon and lock stay as they were; nothing here takes the locked
    // look back.
    if (TreasureHuntDataHandler::Instance().IsSnowSculptureZoneUnlock()) return;
    if (eng::Image* icon = snowSculptureIcon.Get()) icon->color = {200 / 255.0f, 181 / 255.0f, 163 / 255.0f, 1};
    if (eng::Transform* lock = lockObj.Get()) lock->gameObject().SetActive(true);
}

void GoTreasureHuntWindow::OnSnowSculpturePreview() {
    if (!TreasureHuntDataHandler::Instance().IsSnowSculptureZoneUnlock())
        return Toast(LocalizationMgr::GetText("UI_TreasureHunt_Go_SnowSculptureDesc_Unlock"));
    ShowBubble(snowSculptureBtn.Get(), "Common_SnowSculpture", "UI_TreasureHunt_Go_SnowSculptureDesc");
}

void GoTreasureHuntWindow::ShowBubble(eng::Button* item, const std::string& titleKey, const std::string& textKey) {
    eng::Transform* b = bubble.Get();
    if (!item || !b) return;
    if (eng::Text* t = bubbleTitleTxt.Get()) t->SetText(LocalizationMgr::Instance().GetTextStringInScript(titleKey));
    if (eng::Text* t = bubbleTxt.Get()) t->SetText(LocalizationMgr::Instance().GetTextStringInScript(textKey));
    // One bubble serves all items, so it moves under the pressed one. It has to be in place before
    // its x is measured against the body below.
    b->SetParent(&item->transform(), false);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(b)) rect->SetAnchoredPosition({0, 150});
    float x = body ? body->InverseTransformPoint(b->position()).x : 0;
    // Shifts only the content back inside the bounds, while the bubble stays over its item. With a
    // bound of 200, an x of 260 gives -60, an x of -230 gives 30, and anything between the bounds
    // gives 0.
    float offset = x < -WIDTH_BOUND ? -WIDTH_BOUND - x : (x > WIDTH_BOUND ? WIDTH_BOUND - x : 0);
    if (auto* content = dynamic_cast<eng::RectTransform*>(bubbleContent.Get())) content->SetAnchoredPosition({offset, 0});
    if (eng::Button* mask = perViewMask.Get()) mask->gameObject().SetActive(true);
    b->gameObject().SetActive(true);
    // Reset so that the tween has something to grow from; a bubble that is already open would
    // otherwise stay at full size without any movement.
    b->SetLocalScale({0, 0, 0});
    eng::Tweens::Scale(*b, {1, 1, 1}, 0.25f)->SetEase(eng::Ease::OutBack);
}

void GoTreasureHuntWindow::HideBubble() {
    eng::Transform* b = bubble.Get();
    if (!b) return;
    eng::Ref<GoTreasureHuntWindow> self(this);
    // The mask and the bubble go off only when the tween is done, so the shrinking stays visible.
    eng::Tweens::Scale(*b, {0, 0, 0}, 0.25f)->SetEase(eng::Ease::InBack).OnComplete([self] {
        GoTreasureHuntWindow* w = self.Get();
        if (!w) return;
        if (eng::Button* mask = w->perViewMask.Get()) mask->gameObject().SetActive(false);
        if (eng::Transform* bub = w->bubble.Get()) bub->gameObject().SetActive(false);
    });
}

}  // namespace game
