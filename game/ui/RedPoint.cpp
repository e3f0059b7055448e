/*
 * Keeps one dot's shown state current through its own checks and through events for its position.
 * Each result travels on to the parent position: a check climbs through RedPointMgr, while a show
 * or clear event is raised again for the parent. Every step first enters the manager's walk, which
 * ends a climb whose parents form a loop.
 */
#include "game/ui/RedPoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/ui/RedPointMgr.h"

namespace game {
namespace {

using PosDelegate = eng::Delegate<RedPointPos>;

}  // namespace

void RedPoint::Start() {
    auto& events = EventMgr::Instance();
    events.RedPointClearEvent.AddListener(PosDelegate::Method(this, &RedPoint::OnRedPointClear));
    events.RedPointShowEvent.AddListener(PosDelegate::Method(this, &RedPoint::OnRedPointShowEvent));
    // The dot registers now but is first checked on the next frame, so dots starting in this frame
    // can link up before.
    RedPointMgr::Instance().RegisterRedPoint(this);
    if (!TimeMgr::instance) return;
    // A dot destroyed before this first check runs is simply skipped.
    TimeMgr::instance->NextFrameDo([self = eng::Ref<RedPoint>(this)] {
        if (RedPoint* dot = self.Get()) dot->TryShowRedPoint();
    });
    if (intervalCheckDuration > 0)
        _timer = TimeMgr::instance->IntervalByTimer(intervalCheckDuration, [self = eng::Ref<RedPoint>(this)] {
            if (RedPoint* dot = self.Get()) dot->TryShowRedPoint();
        });
}

void RedPoint::OnDestroy() {
    auto& events = EventMgr::Instance();
    events.RedPointClearEvent.RemoveListener(PosDelegate::Method(this, &RedPoint::OnRedPointClear));
    events.RedPointShowEvent.RemoveListener(PosDelegate::Method(this, &RedPoint::OnRedPointShowEvent));
    if (_timer && TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(_timer.get());
    _timer = nullptr;
    RedPointMgr::Instance().LogoutRedPoint(this);
}

void RedPoint::SetShown(bool shown) {
    // The flag is kept even without a picture, since parents and RedPointImg read it through
    // IsShowNow.
    if (redPointImg) redPointImg->gameObject().SetActive(shown);
    _isShowNow = shown;
}

void RedPoint::TryShowRedPoint() {
    auto& mgr = RedPointMgr::Instance();
    if (!mgr.EnterWalk(redPointPos)) return;
    CheckAndWalkUp();
    mgr.LeaveWalk(redPointPos);
}

void RedPoint::CheckAndWalkUp() {
    auto& mgr = RedPointMgr::Instance();
    // This dot's flag must be set before the parent is checked, because an aggregating parent
    // reads its children's flags. A parent of None ends the climb inside the manager.
    SetShown(mgr.CheckIsShowRedPoint(redPointPos));
    mgr.TryShowRedPoint(fatherPointPos);
}

void RedPoint::OnRedPointShowEvent(RedPointPos pos) {
    if (pos != redPointPos) return;
    SetShown(true);
    if (fatherPointPos == RedPointPos::None) return;
    auto& mgr = RedPointMgr::Instance();
    if (!mgr.EnterWalk(fatherPointPos)) return;
    EventMgr::Instance().RedPointShowEvent.Invoke(fatherPointPos);
    mgr.LeaveWalk(fatherPointPos);
}

void RedPoint::OnRedPointClear(RedPointPos pos) {
    if (pos != redPointPos) return;
    // Hidden first, as the test below counts this dot among the parent's children. A sibling still
    // showing keeps the parent lit.
    SetShown(false);
    auto& mgr = RedPointMgr::Instance();
    if (fatherPointPos == RedPointPos::None || mgr.HasSubRedPointShow(fatherPointPos)) return;
    if (!mgr.EnterWalk(fatherPointPos)) return;
    EventMgr::Instance().RedPointClearEvent.Invoke(fatherPointPos);
    mgr.LeaveWalk(fatherPointPos);
}

void RedPoint::AddSubPoint(RedPointPos pos) {
    // Several dots may share one child position, so it is listed once.
    if (std::find(_subPointPosList.begin(), _subPointPosList.end(), pos) == _subPointPosList.end())
        _subPointPosList.push_back(pos);
}

void RedPoint::RemoveSubPoint(RedPointPos pos) {
    _subPointPosList.erase(std::remove(_subPointPosList.begin(), _subPointPosList.end(), pos), _subPointPosList.end());
}

}  // namespace game
