/*
 * Decides when the resident boost button is on screen. originShouldShowBtn keeps the wish while
 * ShowButton and HideButton pass the actual state to the park services, so the end of a hot sell
 * can bring the button back. Init sets the first state; the events for the tutorials' end, a
 * boost's start or end and a hot sell's change then adjust it.
 */
#include "game/features/events/ResidentAdMgr.h"

#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/ParkEventServices.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"

namespace game {
namespace {

using Plain = eng::Delegate<>;

}  // namespace

void ResidentAdMgr::Awake() {
    SceneInstance::Awake();
    auto& events = EventMgr::Instance();
    events.hotSellStateChange.AddListener(eng::Delegate<bool>::Method(this, &ResidentAdMgr::OnHotSellStateChange));
    events.residentAdProfitStart.AddListener(Plain::Method(this, &ResidentAdMgr::OnResidentAdProfitStart));
}

void ResidentAdMgr::OnDestroy() {
    auto& events = EventMgr::Instance();
    events.hotSellStateChange.RemoveListener(
        eng::Delegate<bool>::Method(this, &ResidentAdMgr::OnHotSellStateChange));
    events.residentAdProfitStart.RemoveListener(Plain::Method(this, &ResidentAdMgr::OnResidentAdProfitStart));
    // This listener and the next are added on different paths through Init, so both are taken off
    // here whichever path ran.
    events.residentAdProfitEnd.RemoveListener(Plain::Method(this, &ResidentAdMgr::OnResidentAdProfitEnd));
    events.tutorialTotalEnd.RemoveListener(Plain::Method(this, &ResidentAdMgr::OnTutorialTotalEnd));
    SceneInstance::OnDestroy();
}

bool ResidentAdMgr::RaisesUsedUp() {
    return ResidentAdDataHandler::Instance().GetResidentAdWatchButtonClickedTimeToday() >=
           GameConfig::residentAdButtonMaxClickTimesEveryDay;
}

void ResidentAdMgr::Init() {
    if (!TutorialDataHandler::Instance().CheckHasNewerTutorialPass()) {
        HideButton();
        EventMgr::Instance().tutorialTotalEnd.AddListener(Plain::Method(this, &ResidentAdMgr::OnTutorialTotalEnd));
        return;
    }
    // Used-up boosts alone do not hide the button: while the last one still has seconds left it
    // stays, and OnResidentAdProfitEnd hides it afterwards.
    if (RaisesUsedUp() && ResidentAdDataHandler::Instance().GetRemainSec() <= 0) {
        originShouldShowBtn = false;
        HideButton();
        return;
    }
    ShowButton();
    ShowRedPoint(ResidentAdDataHandler::Instance().IsCurResidentFree());
    originShouldShowBtn = true;
    EventMgr::Instance().residentAdProfitEnd.AddListener(Plain::Method(this, &ResidentAdMgr::OnResidentAdProfitEnd));
}

void ResidentAdMgr::OnTutorialTotalEnd() {
    // Set whether or not ShowButton gets through: during a hot sell it turns back, and the sell's
    // end then reads this flag to show the button.
    originShouldShowBtn = true;
    ShowButton();
    ShowRedPoint(true);
}

void ResidentAdMgr::ShowRedPoint(bool shown) {
    if (redPoint) redPoint->gameObject().SetActive(shown);
}

void ResidentAdMgr::ShowButton() {
    if (HotSellMgr::Instance().isInHotSell) return;
    if (IParkEventServices* services = ParkEventServices::Get()) services->ShowResidentButton(true);
}

void ResidentAdMgr::HideButton() {
    if (IParkEventServices* services = ParkEventServices::Get()) services->ShowResidentButton(false);
}

void ResidentAdMgr::OnResidentAdProfitEnd() {
    // With boosts left today the button stays, ready for the next one.
    if (!RaisesUsedUp()) return;
    originShouldShowBtn = false;
    HideButton();
}

// ShowButton tests isInHotSell itself, so that flag must already be false when this is raised with
// false; otherwise the button stays hidden.
void ResidentAdMgr::OnHotSellStateChange(bool isStart) {
    if (isStart)
        HideButton();
    else if (originShouldShowBtn)
        ShowButton();
}

void ResidentAdMgr::OnResidentAdProfitStart() {
    LogUtil::Log("常驻广告加成开始");
    ShowRedPoint(false);
}

}  // namespace game
