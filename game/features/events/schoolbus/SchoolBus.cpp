/*
 * Moves the bus through its visit: in to the stop, a wait for an answer, then out to the leaving
 * point, where it destroys itself. Both trips go through DriveTo, which keeps a single tween and
 * updates the draw order as the bus moves. The answer arrives through global events rather than
 * from the tap, which only notifies the guest manager. The first accept or refusal wins, and an
 * accepted bus waits for its children to be released before it drives off.
 */
#include "game/features/events/schoolbus/SchoolBus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/V3Util.h"
#include "game/features/events/SchoolGuestMgr.h"

namespace game {
namespace {

// Ignores z, so depth does not lengthen a trip.
float PlaneDistance(eng::Vector3 a, eng::Vector3 b) { return eng::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

void SchoolBus::OnDestroy() {
    // The tween and the event listeners both refer to this bus, so they are released with it.
    if (_drive) _drive->Kill();
    RemoveEvent();
}

void SchoolBus::Init(BusDone busStopped, bool isTutorial) {
    canClick = false;
    transform().SetPosition(startPoint);
    // Fetched before either start action, because the sorting update needs it; the tutorial path
    // uses it straight away.
    _spriteRenderer = eng::Ref<eng::SpriteRenderer>(gameObject().GetComponent<eng::SpriteRenderer>());
    if (isTutorial)
        StartActionTutorial(std::move(busStopped));
    else
        StartActionNormal(std::move(busStopped));
    BindEvent();
}

void SchoolBus::Stopped(const BusDone& busStopped) {
    canClick = true;
    LogUtil::Log("校车到站");
    if (busStopped) busStopped(this);
}

void SchoolBus::StartActionTutorial(BusDone busStopped) {
    // The tutorial skips the drive. No tween updates the draw order here, so it is set by hand,
    // and busStopped runs before Init has bound the events.
    transform().SetPosition(stopPoint);
    UpdateSortingOrder();
    Stopped(busStopped);
}

void SchoolBus::StartActionNormal(BusDone busStopped) {
    DriveTo(startPoint, stopPoint, [self = eng::Ref<SchoolBus>(this), busStopped] {
        if (SchoolBus* bus = self.Get()) bus->Stopped(busStopped);
    });
}

void SchoolBus::DriveTo(eng::Vector3 from, eng::Vector3 to, std::function<void()> arrived) {
    // The previous trip is dropped first, so two tweens do not pull at the same transform.
    if (_drive) _drive->Kill();
    // The start point only sets the duration; the movement begins wherever the bus stands. With
    // the default points the way in is about 10.5 units, which at speed 5 takes about 2.1 s, and
    // the way out is about 20 units and takes about 4 s.
    _drive = eng::Tweens::Move(transform(), to, PlaneDistance(from, to) / GetSpeed());
    eng::Ref<SchoolBus> self(this);
    _drive->OnUpdate([self] {
        if (SchoolBus* bus = self.Get()) bus->UpdateSortingOrder();
    });
    _drive->OnComplete(std::move(arrived));
}

void SchoolBus::UpdateSortingOrder() {
    // Sorts by a point 0.7 below the bus's position, recomputed as y changes along the road.
    if (eng::SpriteRenderer* sprite = _spriteRenderer.Get())
        sprite->sortingOrder = V3Util::GetSortingOrderByY(transform().position().y - 0.7f);
}

void SchoolBus::BindEvent() {
    auto& events = EventMgr::Instance();
    events.schoolGuestAcceptEvent.AddListener(eng::Delegate<>::Method(this, &SchoolBus::OnAccept));
    events.schoolGuestRefuseEvent.AddListener(eng::Delegate<>::Method(this, &SchoolBus::OnRefuse));
}

void SchoolBus::RemoveEvent() {
    auto& events = EventMgr::Instance();
    // The delegates are built from the same object and method as in BindEvent, which is how the
    // listeners are matched.
    events.schoolGuestAcceptEvent.RemoveListener(eng::Delegate<>::Method(this, &SchoolBus::OnAccept));
    events.schoolGuestRefuseEvent.RemoveListener(eng::Delegate<>::Method(this, &SchoolBus::OnRefuse));
}

void SchoolBus::OnClick() {
    // Taps count only between the stop and the answer.
    if (canClick) SchoolGuestMgr::Instance().OnBubbleOrBusClick();
}

void SchoolBus::OnAccept() {
    // Shared with OnRefuse, so later events of either kind are ignored. IsLeaving also reads this
    // flag, so it is true from the answer on, even while the children are still getting out.
    if (_answered) return;
    _answered = true;
    canClick = false;
    SchoolGuestMgr::Instance().ReleaseSchoolGuest(transform().position() + eng::Vector3{1, 1, 0},
                                                  [self = eng::Ref<SchoolBus>(this)] {
                                                      if (SchoolBus* bus = self.Get()) bus->Leave();
                                                  });
}

void SchoolBus::OnRefuse() {
    if (_answered) return;
    _answered = true;
    canClick = false;
    Leave();
}

void SchoolBus::Leave() {
    DriveTo(stopPoint, leavePoint, [self = eng::Ref<SchoolBus>(this)] {
        SchoolBus* bus = self.Get();
        if (!bus) return;
        // Listeners hear of the departure before the bus is destroyed.
        EventMgr::Instance().schoolGuestBusLeave.Invoke();
        eng::Object::Destroy(&bus->gameObject());
    });
}

void SchoolBus::SetSortingLayer(const std::string& layer) {
    if (eng::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->sortingLayerName = layer;
}

}  // namespace game
