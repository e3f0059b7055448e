/*
 * Decides when tutorials start and lets one run at a time. Event listeners check their conditions
 * and put a start into the main-page queue; from there, or from the first-start chain,
 * StartTutorial creates a controller, or parks the request in waiting_ while another one runs. A
 * controller reports its end through TutorialComplete or TutorialAbandoned, which free running_,
 * and a later StartWaitingTutorial serves the parked requests. Passed keys live in
 * TutorialDataHandler, while the once-flags here only stop a trigger from queuing twice.
 */
#include "game/tutorial/TutorialMgr.h"

#include <algorithm>

#include "game/core/config/EvaluationSystemConfigMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/tutorial/TutorialCatalog.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {
namespace {

// A nonzero id marks a known key, which lets StartTutorial tell a tutorial without a controller
// (warning) from a wrong key (error).
bool IsTutorialKey(const std::string& key) { return TutorialKeyEnum::SdkIdOf(key) != 0; }

bool IsPassed(const std::string& key) { return TutorialDataHandler::Instance().CheckHasTutorialPass(key); }

}  // namespace

void TutorialMgr::Init() {
    EventMgr& events = EventMgr::Instance();
    events.expChange.AddListener(PlainEvent::Listener::Method(this, &TutorialMgr::OnExpChange));
    events.unlockMaterialSystemEvent.AddListener(
        PlainEvent::Listener::Method(this, &TutorialMgr::OnMaterialSystemUnlock));
    events.unlockOrderSystemEvent.AddListener(PlainEvent::Listener::Method(this, &TutorialMgr::OnOrderSystemUnlock));
    events.unlockTreasureHunt.AddListener(PlainEvent::Listener::Method(this, &TutorialMgr::OnTreasureHuntUnlock));
    events.designerZoneUnlock.AddListener(ParkObjIdEvent::Listener::Method(this, &TutorialMgr::OnZoneUnlock));
    events.hotSellUnlock.AddListener(PlainEvent::Listener::Method(this, &TutorialMgr::OnHotSellUnlock));
    events.schoolBusUnlock.AddListener(PlainEvent::Listener::Method(this, &TutorialMgr::OnFirstSchoolBus));
}

TutorialOverlay& TutorialMgr::Overlay() {
    TutorialOverlay* parts = overlay.Get();
    if (!parts) throw eng::MissingReference("TutorialMgr.overlay");
    return *parts;
}

// ---- run and chain ----

bool TutorialMgr::TryStartNewerTutorial(Action complete) {
    // Kept as a member because CompleteNewerTutorial comes back here after a link and the
    // continuation is still needed once the last one has passed.
    _complete = std::move(complete);
    for (const std::string& key : tutorialKeyList) {
        if (IsPassed(key)) continue;
        // With Newer1 and Newer2 passed, Newer3 starts here. A key with a controller gets an empty
        // action, because the chain goes on through CompleteNewerTutorial and _complete has to
        // wait for the last link. A key without one gets _complete, which StartTutorial runs in
        // place of the tutorial.
        StartTutorial(key, TutorialCatalog::Instance().Has(key) ? Action{} : _complete);
        return true;
    }
    if (_complete) _complete();
    return false;
}

void TutorialMgr::TryContinueTutorial(Action continueTutorialComplete) {
    if (TutorialDataHandler::Instance().ShouldShowTreasureHuntTutorial()) {
        StartTutorial(TutorialKeyEnum::treasureHunt, std::move(continueTutorialComplete));
        return;
    }
    if (continueTutorialComplete) continueTutorialComplete();
}

void TutorialMgr::StartTutorial(const std::string& key, Action obj) {
    // Requests wait in order of arrival. Passed keys are not filtered here, so callers check that
    // themselves.
    if (running_.Get()) {
        waiting_.push_back({key, std::move(obj)});
        return;
    }
    TutorialCtrlBase* ctrl = GetTutorialCtrlByKey(key);
    if (!ctrl) {
        if (IsTutorialKey(key)) LogUtil::LogWarn("tutorial " + key + " is due but not available yet");
        else LogUtil::LogErr("no tutorial has the key " + key);
        if (obj) obj();
        return;
    }
    // Both are set before the controller starts, because it may finish inside its own start:
    // EndRunning then finds it in running_ and clears the flag. Set afterwards, they would mark an
    // ended tutorial as running.
    running_ = eng::Ref<TutorialCtrlBase>(ctrl);
    isInHardTutorial = true;
    ctrl->StartTutorial(std::move(obj));
    // A tutorial that ended inside its own start has already announced its end.
    if (running_.Get() == ctrl) EventMgr::Instance().tutorialStart.Invoke();
}

TutorialCtrlBase* TutorialMgr::GetTutorialCtrlByKey(const std::string& key) {
    return TutorialCatalog::Instance().Create(key, gameObject());
}

// The pass is recorded before EndRunning, so listeners of tutorialEnd already find the key passed.
void TutorialMgr::TutorialComplete(TutorialCtrlBase& tutorial) {
    const std::string key = tutorial.tutorialKey();
    LogUtil::Log("完成新手引导" + key);
    // A key passed before (a stage replayed from an old save) is not listed twice; the save runs all the same.
    if (IsPassed(key)) MainDataHandler::SaveLocalData();
    else TutorialDataHandler::Instance().RecordTutorialPass(key);
    EndRunning(tutorial);
}

void TutorialMgr::TutorialAbandoned(TutorialCtrlBase& tutorial) {
    LogUtil::LogErr("tutorial " + tutorial.tutorialKey() + " abandoned; it is not recorded as passed");
    EndRunning(tutorial);
}

// The state is cleared before the event, so a listener that starts another tutorial is not sent to
// waiting_. Parked requests stay parked until StartWaitingTutorial.
void TutorialMgr::EndRunning(TutorialCtrlBase& tutorial) {
    isInHardTutorial = false;
    if (running_.Get() == &tutorial) running_ = {};
    EventMgr::Instance().tutorialEnd.Invoke();
}

void TutorialMgr::StartWaitingTutorial() {
    // Goes on until a tutorial stays running. With a passed key A and an unpassed B waiting, A
    // only runs its continuation, then B starts and the loop stops on running_.
    while (!running_.Get() && !waiting_.empty()) {
        // Taken off the list before anything runs, since a continuation or a start may itself add
        // to waiting_.
        WaitingStart next = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        if (IsPassed(next.key)) {
            LogUtil::Log("tutorial " + next.key + " passed while it waited; not started");
            if (next.obj) next.obj();
            continue;
        }
        StartTutorial(next.key, std::move(next.obj));
    }
}

void TutorialMgr::CompleteNewerTutorial(TutorialCtrlBase&) {
    // _complete goes in as a copy, because the callee moves its parameter back into the member. On
    // the last link the continuation has run before tutorialTotalEnd is sent.
    TryStartNewerTutorial(_complete);
    if (TutorialDataHandler::Instance().CheckHasNewerTutorialPass()) EventMgr::Instance().tutorialTotalEnd.Invoke();
}

bool TutorialMgr::CheckHasAllNewerTutorialPassed() const {
    return std::all_of(tutorialKeyList.begin(), tutorialKeyList.end(), IsPassed);
}

// ---- triggers ----

void TutorialMgr::QueueTutorial(const std::string& key) {
    // A feature's unlock can come again (a restored save, a replayed event): a passed tutorial is not offered twice.
    if (IsPassed(key)) return;
    // The queue may run the action later, so it holds a Ref and does nothing if this object is
    // gone by then.
    eng::Ref<TutorialMgr> self(this);
    MainPageOccupyMgr::Instance().AddActionToQueue(
        MainPageOccupyActionType::Tutorial,
        [self, key] {
            if (TutorialMgr* mgr = self.Get()) mgr->StartTutorial(key, nullptr);
        },
        true);
}

void TutorialMgr::OnExpChange() {
    TryShowTutorialWhenFirstBadBehaviour();
    TryShowQuickUpgradeTutorial();
    TryAirPlaneTutorial();
    TryEvaluationTutorial();
}

void TutorialMgr::TryShowTutorialWhenFirstBadBehaviour() {
    if (!TutorialDataHandler::Instance().ShouldShowBadBehaviourHardTutorial() || _hasStartBadBehaviourTutorial)
        return;
    // Set when the start is queued, not when it runs, so experience changes in between do not
    // queue it again.
    _hasStartBadBehaviourTutorial = true;
    eng::Ref<TutorialMgr> self(this);
    MainPageOccupyMgr::Instance().AddActionToQueue(
        MainPageOccupyActionType::Tutorial,
        [self] {
            LogUtil::Log("!!!!!!!!!!!!!!");
            if (TutorialMgr* mgr = self.Get()) mgr->StartTutorial(TutorialKeyEnum::badBehaviour, nullptr);
        },
        true);
}

// `once` refers to the caller's flag member and turns true only when the key is queued. Changes
// below needExp leave it false, so the check is repeated until the experience is enough.
void TutorialMgr::TryQueueOnExp(const char* key, int needExp, bool& once) {
    if (IsPassed(key) || !ItemDataHandler::Instance().IsExpEnough(needExp) || once) return;
    once = true;
    QueueTutorial(key);
}

void TutorialMgr::TryShowQuickUpgradeTutorial() {
    TryQueueOnExp(TutorialKeyEnum::skiLowBeltLineUp, GameConfig::quickUpdateTutorialNeedExp,
                  _hasStartSkiLowBeltBehaviourAction);
}

void TutorialMgr::TryAirPlaneTutorial() {
    TryQueueOnExp(TutorialKeyEnum::airPlane, GameConfig::airPlaneTutorialNeedExp, _hasStartAirPlaneTutorial);
}

void TutorialMgr::TryEvaluationTutorial() {
    // Tested here as well as in TryQueueOnExp, which spares a passed tutorial the config lookup
    // and the warning on each experience change.
    if (IsPassed(TutorialKeyEnum::evaluation)) return;
    const int needExp = EvaluationSystemConfigMgr::Instance().GetLevel2EvaluationNeedExpForTutorial();
    // -1 stands for no threshold and must not reach IsExpEnough as if it were one.
    if (needExp == -1) {
        LogUtil::LogWarn("evaluationLevel2NeedExp == -1");
        return;
    }
    TryQueueOnExp(TutorialKeyEnum::evaluation, needExp, _hasStartEvaluationTutorial);
}

void TutorialMgr::OnMaterialSystemUnlock() {
    if (!TutorialDataHandler::Instance().ShouldShowMaterialGatherTutorial() || _hasStartMaterialGatherAction) return;
    _hasStartMaterialGatherAction = true;
    QueueTutorial(TutorialKeyEnum::materialGather);
}

void TutorialMgr::OnOrderSystemUnlock() {
    if (!TutorialDataHandler::Instance().ShouldShowOrderTutorial() || _hasStartOrderTutorial) return;
    _hasStartOrderTutorial = true;
    QueueTutorial(TutorialKeyEnum::order);
}

void TutorialMgr::OnTreasureHuntUnlock() {
    if (TutorialDataHandler::Instance().ShouldShowTreasureHuntTutorial()) QueueTutorial(TutorialKeyEnum::treasureHunt);
}

void TutorialMgr::OnZoneUnlock(parkObjIdEnum parkObjId) {
    if (parkObjId == parkObjIdEnum::SnowSculptureZone) OnSnowSculptureUnlock();
}

void TutorialMgr::OnSnowSculptureUnlock() { QueueTutorial(TutorialKeyEnum::snowSculpture); }
void TutorialMgr::OnHotSellUnlock() { QueueTutorial(TutorialKeyEnum::hotSell); }
void TutorialMgr::OnFirstSchoolBus() { QueueTutorial(TutorialKeyEnum::schoolBus); }

// ---- soft bad-behaviour hint ----

bool TutorialMgr::ShouldShowBadBehaviourSortTutorial() const {
    // The hint and the hard tutorials share one overlay finger, so the hint stays off while a hard
    // one runs.
    return IsPassed(TutorialKeyEnum::badBehaviour) && !isInHardTutorial &&
           TutorialDataHandler::Instance().ShouldShowBadBehaviourSoftTutorial();
}

void TutorialMgr::TryShowSoftTutorialOnBadBehaviour(eng::GameObject& mark, eng::ClickEvent& markTap,
                                                    PlainEvent& markHide) {
    if (!ShouldShowBadBehaviourSortTutorial()) return;
    Overlay().ShowFinger(mark.transform().position(), {});
    // One handler on both the tap and the hide; whichever comes first takes it off both.
    struct Hooks {
        eng::ClickEvent* tap;
        PlainEvent* hide;
        eng::Delegate<> onTap;
        PlainEvent::Listener onHide;
    };
    auto hooks = std::make_shared<Hooks>();
    hooks->tap = &markTap;
    hooks->hide = &markHide;
    eng::Ref<TutorialMgr> self(this);
    eng::Ref<eng::GameObject> markRef(&mark);
    // Hooks stores the delegates built from the lambda below, so the lambda takes a weak
    // reference; a strong one would make Hooks own itself. softHintHooks_ keeps Hooks alive after
    // this method returns.
    std::weak_ptr<Hooks> weak = hooks;
    auto done = [self, markRef, weak] {
        auto h = weak.lock();
        if (!h) return;
        // The event pointers are raw and are used only while the mark exists. With the mark gone
        // the removal is skipped, but the finger is still hidden.
        if (markRef.Get()) {
            h->tap->RemoveListener(h->onTap);
            h->hide->RemoveListener(h->onHide);
        }
        if (TutorialMgr* mgr = self.Get()) mgr->Overlay().HideFinger();
    };
    hooks->onTap = eng::Delegate<>::Lambda(hooks, "softHintTap", done);
    hooks->onHide = PlainEvent::Listener::Lambda(hooks, "softHintHide", done);
    markTap.AddListener(hooks->onTap);
    markHide.AddListener(hooks->onHide);
    softHintHooks_ = hooks;
}

}  // namespace game
