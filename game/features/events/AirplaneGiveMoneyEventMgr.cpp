/*
 * Brings the money airplane into the scene and keeps the current flyer reachable for the camera,
 * the pause calls and the countdown button. StartEvent asks for a flyer, and the rest of the setup
 * happens in a callback once the object is made or has failed. The flyer is held by a Ref and
 * looked up anew on each use, because it can be removed while this manager lives on.
 */
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"

#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/Airplane.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/IBubbleEventServices.h"

namespace game {

void AirplaneGiveMoneyEventMgr::StartEvent(Action complete) {
    BubbleEventServices::Get().Analytics(BubbleEventsAnalyticsEnum::AriseRichManAirplane);
    // The completion call follows the fixed flying time alone, whether or not a flyer was made or
    // has already left. It may be empty, as it is when the bubble manager starts the event.
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(GameConfig::airPlaneTotalFlyTime, [complete] {
            if (complete) complete();
        });
    ShowAirplane();
    LogUtil::Log("airplane: the money airplane comes");
}

// The countdown comes with its flyer: a flyer that cannot be made gets none (a countdown still running for an
// earlier flyer goes on), and the side column is left as a flyer's end leaves it.
void AirplaneGiveMoneyEventMgr::ShowAirplane() {
    // The callback can outlive this manager, so it captures a checked reference instead of a bare
    // this. The failure branch can still restore the bubble then, because ShowGatherBubbleIfFull
    // is static.
    eng::Ref<AirplaneGiveMoneyEventMgr> self(this);
    BubbleEventServices::Get().GenAirplane([self](eng::GameObject* go) {
        AirplaneGiveMoneyEventMgr* mgr = self.Get();
        Airplane* airplane = go ? go->GetComponent<Airplane>() : nullptr;
        if (!mgr || !airplane) {
            LogUtil::LogErr("airplane: the flyer could not be made");
            ShowGatherBubbleIfFull();
            if (mgr) mgr->airplaneNotMade.Invoke();
            return;
        }
        // Stored before Init and before airPlaneShow is raised, so listeners of that event already
        // find the flyer through CurAirplane.
        mgr->_curAirplane = go;
        airplane->Init();
        mgr->ShowTip();
        EventMgr::Instance().airPlaneShow.Invoke(airplane);
    });
}

void AirplaneGiveMoneyEventMgr::ShowGatherBubbleIfFull() {
    AirplaneBubbleDataHandler& bubbles = AirplaneBubbleDataHandler::Instance();
    // The stage is tested first, so CanStartEvent is not asked on a day without one.
    if (bubbles.Day().GetStage() && bubbles.CanStartEvent())
        BubbleEventServices::Get().SetBubbleOutView(IBubbleEventServices::AirplaneBubble, true, false);
}

void AirplaneGiveMoneyEventMgr::ShowTip() {
    IBubbleEventServices& services = BubbleEventServices::Get();
    services.SetBubbleOutView(IBubbleEventServices::AirplaneButton, false, false);
    services.AirplaneButtonInit();
}

void AirplaneGiveMoneyEventMgr::LookAtTheAirplane() {
    if (eng::GameObject* go = _curAirplane.Get())
        BubbleEventServices::Get().FocusByPos(go->transform().position(), IBubbleEventServices::FocusMiddle);
}

Airplane* AirplaneGiveMoneyEventMgr::CurAirplane() const {
    eng::GameObject* go = _curAirplane.Get();
    return go ? go->GetComponent<Airplane>() : nullptr;
}

// Also true for a flyer that still exists but reports its clicks as finished, so read the result
// as "no airplane left to tap", not as a plain null test.
bool AirplaneGiveMoneyEventMgr::IsAirplaneNull() const {
    Airplane* airplane = CurAirplane();
    if (!airplane) {
        LogUtil::Log("_curAirplane为空");
        return true;
    }
    LogUtil::Log("_curAirplane不为空");
    return airplane->GetIsFinishClick();
}

void AirplaneGiveMoneyEventMgr::PauseFly() {
    if (Airplane* airplane = CurAirplane()) airplane->PauseFly();
    // The button is told even when there is no flyer, so its countdown does not depend on the
    // lookup above.
    BubbleEventServices::Get().AirplaneButtonPause();
}

void AirplaneGiveMoneyEventMgr::ContinueFly() {
    if (Airplane* airplane = CurAirplane()) airplane->ContinueFly();
    BubbleEventServices::Get().AirplaneButtonContinue();
}

}  // namespace game
