/*
 * Runs a pooled visitor through repeated lives. Init copies the guest's data, builds or resets its
 * controllers and starts the itinerary; movement and skiing go as payloads through SwitchState to
 * the state machine, while facing and drawing order are set here directly. OnUnActive ends the
 * life and OnRecover resets the per-life state. EndLife bumps life_, which the wait and progress
 * bar callbacks compare with the value they captured, so a completion from an ended life is not
 * delivered. Waits and bars are scaled by the hot sale multiplier.
 */
#include "game/guests/Guest.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/V3Util.h"
#include "game/features/events/HotSellMgr.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlSet.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/bubbles/GuestBubbleWordView.h"
#include "game/guests/emoji/GuestEmojiCtrl.h"
#include "game/guests/entity/GuestAnimCtrl.h"
#include "game/guests/entity/GuestMoveCtrl.h"
#include "game/guests/states/GuestMoveData.h"
#include "game/guests/states/GuestStandAndWaitData.h"
#include "game/guests/states/GuestStateMachineCtrl.h"
#include "game/park/scene/SkeGridOptimizeItem.h"

namespace game {

namespace {

// More removal listeners than one visit adds (a few per activity of the itinerary, the bubbles and emojis).
constexpr size_t kRemovalListenerRoom = 24;
// The bubbles over a guest that follow its progress bar (reward, word and tips bubbles, with room).
constexpr size_t kOverHeadListenerRoom = 4;
// Entries a life's repairs may add to its itinerary (a full high run adds a low one after it), with room.
constexpr size_t kItineraryRepairRoom = 4;

float HotSellScale() { return HotSellMgr::Instance().isInHotSell ? GameConfig::hotSellSpeedMultiple : 1.0f; }

// Turns by the sign of x alone and keeps the size: a rig at -0.5 becomes 0.5 facing left and stays
// -0.5 facing right.
void SetFlip(eng::SkeletonAnimation* ske, bool faceLeft) {
    if (!ske) return;
    eng::Transform& t = ske->transform();
    eng::Vector3 scale = t.localScale();
    const float size = scale.x < 0 ? -scale.x : scale.x;
    scale.x = faceLeft ? size : -size;
    t.SetLocalScale(scale);
}

}  // namespace

void Guest::Init(const GuestData& data) {
    guestRemoveEvent.Reserve(kRemovalListenerRoom);
    showProgressBarEvent.Reserve(kOverHeadListenerRoom);
    std::vector<eng::Ref<eng::SkeletonAnimation>> skes{frontSke, backSke};
    skeGridOptimizeItem = SkeGridOptimizeItem::Create(gameObject(), std::move(skes), false);
    // Kept from life to life (its listening on the skeletons with it); it drops what the last guest left.
    if (_animCtrl)
        _animCtrl->ResetForLife();
    else
        _animCtrl = std::make_shared<GuestAnimCtrl>(this);
    // The copy goes into the room made first.
    guestData.guestEventList.reserve(data.guestEventList.size() + kItineraryRepairRoom);
    guestData = data;
    if (!skiAni.Get()) skiAni = gameObject().GetComponent<SkiAniMgr>();
    guestMoveCtrl = std::make_shared<GuestMoveCtrl>(this);
    frontMeshRenderer = frontSke.Get();
    backMeshRenderer = backSke.Get();
    guestStateMachineCtrl = std::make_shared<GuestStateMachineCtrl>(this, guestMoveCtrl);
    SubscribeHotSell();
    if (guestData.guestType == GuestType::Emoji) {
        guestEmojiCtrl = std::make_shared<GuestEmojiCtrl>(this);
        guestEmojiCtrl->Init();
    }
    if (!_keptBehaviourCtrls) _keptBehaviourCtrls = std::make_shared<GuestBehaviourCtrlSet>(this);
    _keptBehaviourCtrls->BeginLife();
    // Gets the address of the guest's own copy, not of data, which may not outlive this call.
    guestBehaviourMainCtrl = std::make_shared<GuestBehaviourMainCtrl>(this, &guestData);
    // Must stay last: the first itinerary entry starts inside this call and may move or animate
    // the guest at once, so the controllers above have to exist.
    guestBehaviourMainCtrl->Start();
}

GuestBehaviourCtrlBase* Guest::KeptBehaviourCtrl(GuestBehaviorEnum kind) const {
    return _keptBehaviourCtrls ? _keptBehaviourCtrls->Find(kind) : nullptr;
}

// Assigning fresh events drops their listeners, and Init then reserves room again. _animCtrl,
// _keptBehaviourCtrls and life_ are kept, because they carry over from life to life.
void Guest::OnRecover() {
    guestRemoveEvent = GuestEvent();
    showProgressBarEvent = BoolEvent();
    guestMomentEvent = GuestMomentEvent();
    _walkAnimState = WalkAnimState::WalkIndoor;
    isOnSnow = false;
    lastFacingDirection = facingDirection = Direction::None;
    _curSortingOrder = 0;
    guestData = GuestData();
    activeSke = nullptr;
    _activeMeshRenderer = frontMeshRenderer = backMeshRenderer = nullptr;
    if (_animCtrl) _animCtrl->ResetForLife();
    guestMoveCtrl.reset();
    guestStateMachineCtrl.reset();
    guestBehaviourMainCtrl.reset();
}

void Guest::EndLife() {
    // Comes first, so a callback set off by the stops below already sees the life as over and
    // skips its completion.
    ++life_;
    if (guestStateMachineCtrl) guestStateMachineCtrl->Halt();
    if (guestMoveCtrl) guestMoveCtrl->Stop();
    StopProgressBar();
    StopStandWait();
}

void Guest::OnUnActive() {
    if (guestEmojiCtrl) guestEmojiCtrl->Remove();
    guestEmojiCtrl.reset();
    EndLife();
    // A guest removed where it was placed (it never walked) was never filed in the view grid.
    if (skeGridOptimizeItem && skeGridOptimizeItem->IsFiled()) skeGridOptimizeItem->Remove();
    skeGridOptimizeItem.reset();
    UnsubscribeHotSell();
}

eng::Vector3 Guest::GetPosition() const { return transform().position(); }

void Guest::ShowWordOverHead(const std::string& word, float duration) {
    GuestBubbleWordView::ShowOver(this, word, duration);
}

void Guest::PlayAnim(const std::string& animName, bool isLoop, Action complete,
                     std::initializer_list<AnimEvent> evtHandler) {
    if (!_animCtrl) _animCtrl = std::make_shared<GuestAnimCtrl>(this);
    _animCtrl->PlayAnim(animName, isLoop, std::move(complete), evtHandler);
}

// While activeSke is null (no ShowView yet), the active game object decides. With neither active
// it logs an error and returns the front one, which can itself be null, so callers check the
// result.
eng::SkeletonAnimation* Guest::GetActiveSke() {
    if (activeSke) return activeSke;
    eng::SkeletonAnimation* front = frontSke.Get();
    eng::SkeletonAnimation* back = backSke.Get();
    if (front && front->gameObject().activeSelf()) return front;
    if (back && back->gameObject().activeSelf()) return back;
    eng::Log::Error("Get Active Ske error");
    return front;
}

void Guest::FaceToLeft() { SetFlip(GetActiveSke(), true); }
void Guest::FaceToRight() { SetFlip(GetActiveSke(), false); }

bool Guest::GetIsFacingLeft() {
    eng::SkeletonAnimation* ske = GetActiveSke();
    return ske && ske->transform().localScale().x > 0;
}

bool Guest::FaceByDirection(Direction direction) {
    facingDirection = direction;
    return UpdateFacing(true);
}

// Equal y counts as lower and equal x as right, so from (0,0), (-1,2) gives Left, (1,2) Up, (-1,0)
// Down and (0,0) itself Right.
Direction Guest::DirectionTowards(eng::Vector3 from, eng::Vector3 target) {
    const bool higher = target.y > from.y;
    const bool left = target.x < from.x;
    if (higher) return left ? Direction::Left : Direction::Up;
    return left ? Direction::Down : Direction::Right;
}

bool Guest::FaceToPos(eng::Vector3 target) {
    facingDirection = DirectionTowards(GetPosition(), target);
    return UpdateFacing(false);
}

void Guest::ShowView(eng::SkeletonAnimation* shown, eng::SkeletonAnimation* hidden, bool faceLeft) {
    if (hidden) hidden->gameObject().SetActive(false);
    if (shown) {
        shown->gameObject().SetActive(true);
        activeSke = shown;
        _activeMeshRenderer = shown;
    }
    SetFlip(shown, faceLeft);
}

// Returns whether the facing was applied. forceUpdate reapplies an unchanged direction, which is
// otherwise skipped. None switches no view but is still recorded and returns true.
bool Guest::UpdateFacing(bool forceUpdate) {
    if (facingDirection == lastFacingDirection && !forceUpdate) return false;
    switch (facingDirection) {
        case Direction::Up: ShowView(backSke.Get(), frontSke.Get(), false); break;
        case Direction::Down: ShowView(frontSke.Get(), backSke.Get(), true); break;
        case Direction::Left: ShowView(backSke.Get(), frontSke.Get(), true); break;
        case Direction::Right: ShowView(frontSke.Get(), backSke.Get(), false); break;
        case Direction::None: break;
    }
    lastFacingDirection = facingDirection;
    if (_activeMeshRenderer) _activeMeshRenderer->sortingOrder = _curSortingOrder;
    return true;
}

void Guest::UpdateSortingOrder() {
    if (!_activeMeshRenderer) return;
    _curSortingOrder = V3Util::GetSortingOrderByY(GetPosition().y);
    _activeMeshRenderer->sortingOrder = _curSortingOrder;
}

void Guest::SetSortingOrderLayer(const std::string& layer) {
    eng::SkeletonAnimation* front = frontSke.Get();
    eng::SkeletonAnimation* back = backSke.Get();
    if (front) front->sortingLayerName = layer;
    if (back) back->sortingLayerName = layer;
    eng::Canvas* canvas = canvasGameObj ? canvasGameObj->GetComponent<eng::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->sortingLayerName = layer;
    // One above the back skeleton's order, so the canvas is drawn over it in the same layer: -1500
    // gives -1499.
    canvas->sortingOrder = (back ? back->sortingOrder : 0) + 1;
}

// SetSortingOrderLayer puts the skeletons and the canvas on one layer, so the canvas has to be
// moved to its own afterwards; it keeps the order just set. A standard exception is logged and
// goes no further.
void Guest::ResumeSortOrderLayer() {
    try {
        SetSortingOrderLayer("Game");
        eng::Canvas* canvas = canvasGameObj ? canvasGameObj->GetComponent<eng::Canvas>() : nullptr;
        if (canvas) canvas->sortingLayerName = "GameSceneTop";
    } catch (const std::exception& e) {
        LogUtil::LogWarn(e.what());
    }
}

void Guest::CleanAllSke() {
    if (eng::SkeletonAnimation* front = frontSke.Get()) front->Initialize(true);
    if (eng::SkeletonAnimation* back = backSke.Get()) back->Initialize(true);
}

void Guest::SetParent(eng::Transform* parent) { transform().SetParent(parent, true); }

void Guest::SetLocalPosition(eng::Vector3 local) { transform().SetLocalPosition(local); }

// The completion and the guest are put into a copy, so run stays untouched. The copy lives on this
// stack frame: the state has to take what it needs before SwitchState returns.
void Guest::SkiChange(const SkiAniData& run, Action complete) {
    SkiAniData data = run;
    data.complete = std::move(complete);
    data.guest = this;
    SwitchState(GuestStateEnum::SkiLow, &data, true);
}

void Guest::SetParentToOrigin() {
    GuestGenMgr* gen = GuestGenMgr::instance;
    SetParent(gen && gen->container ? &gen->container->transform() : nullptr);
}

// The payload holds the address of the caller's path, not a copy, and is itself gone when this
// returns; a state that needs either for longer has to copy it. isOnSnow is read once here, so a
// later SetIsOnSnow does not change the state chosen for this walk.
void Guest::Move(const PathData& path, Action complete, Action stepComplete) {
    GuestMoveData data;
    data.path = &path;
    data.complete = std::move(complete);
    data.stepComplete = std::move(stepComplete);
    SwitchState(isOnSnow ? GuestStateEnum::SnowWalk : GuestStateEnum::Walk, &data);
}

void Guest::Move(eng::Vector3 position, Action complete) {
    GuestMoveData data;
    data.isMovePos = true;
    data.pos = position;
    data.complete = std::move(complete);
    SwitchState(isOnSnow ? GuestStateEnum::SnowWalk : GuestStateEnum::Walk, &data);
}

// False when there is no state machine, as before Init or after OnRecover; a completion inside the
// payload is then not called.
bool Guest::SwitchState(GuestStateEnum state, const void* payload, bool isMust) {
    return guestStateMachineCtrl && guestStateMachineCtrl->SwitchState(state, payload, isMust);
}

GuestStateEnum Guest::GetCurState() const {
    return guestStateMachineCtrl ? guestStateMachineCtrl->GetState() : GuestStateEnum::Idle;
}

// Listeners hear of the moment before the state changes. The duration is divided by the multiplier
// in force now: 10 seconds at a multiplier of 2 becomes 5.
void Guest::StandWaitAndShowProgressBar(float duration, Action complete, const std::string& animName) {
    guestMomentEvent.Invoke(GuestEmojiMoment::ProgressBar);
    GuestStandAndWaitData data{duration / HotSellScale(), std::move(complete), animName};
    SwitchState(GuestStateEnum::StandAndWait, &data);
}

// Replaces a pending wait, whose completion is dropped. Without a TimeMgr, complete is not called.
// The length is fixed at the start: OnHotSellStateChange does not touch _standWait.
void Guest::StandWait(float duration, Action complete, const std::string& animName) {
    if (eng::SkeletonAnimation* ske = activeSke; ske && ske->animationState())
        ske->animationState()->SetAnimation(0, animName, true);
    StopStandWait();
    if (!TimeMgr::instance) return;
    const int life = life_;
    _standWait = TimeMgr::instance->DelayDo(duration / HotSellScale(), [this, life, complete = std::move(complete)] {
        // Cleared before complete, which may start another wait; clearing afterwards would lose
        // the new handle, and StopStandWait could no longer cancel that wait.
        _standWait = {};
        if (life_ == life && complete) complete();
    });
}

void Guest::StopStandWait() {
    if (_standWait && TimeMgr::instance) TimeMgr::instance->StopDelayCor(_standWait);
    _standWait = {};
}

void Guest::ShowProgressBar(float duration, Action complete) {
    // Must come before the canvas is shown, because it hides the canvas as well as killing an
    // older bar.
    StopProgressBar();
    showProgressBarEvent.Invoke(true);
    if (canvasGameObj) canvasGameObj->SetActive(true);
    eng::Ref<eng::Image> bar = progressBarImg;
    auto tween = eng::Tweens::To<float>(
        [bar] { return bar ? bar->fillAmount : 0.0f; },
        [bar](float v) {
            if (eng::Image* img = bar.Get()) img->fillAmount = v;
        },
        0.0f, duration);
    tween->SetLink(*this);
    if (eng::Image* img = bar.Get()) img->fillAmount = 1;
    tween->SetTimeScale(HotSellScale());
    const int life = life_;
    tween->OnComplete([this, life, complete = std::move(complete)] {
        if (life_ != life) return;
        showProgressBarEvent.Invoke(false);
        // Runs before complete, so a bar started from complete is not stopped here.
        StopProgressBar();
        if (complete) complete();
    });
    _progressBarAnim = std::move(tween);
}

// A bar is a float tween, and the memory of finished tweens is kept for new ones: as many as is kept are made and
// killed at once here, so the bars of a full park, and the other float tweens, reuse that memory.
void Guest::KeepProgressBarRoom() {
    constexpr size_t kept = eng::RecyclingAllocator<eng::Tweener<float>>::kKept;
    // Holding them all until the loop ends makes each a separate allocation. Released one by one,
    // a killed tween's memory could serve the next one, and less room would be kept.
    std::vector<std::shared_ptr<eng::Tweener<float>>> made;
    made.reserve(kept);
    for (size_t i = 0; i < kept; ++i) {
        made.push_back(eng::Tweens::To<float>(nullptr, nullptr, 0.0f, 0.0f));
        made.back()->Kill();
    }
}

void Guest::StopProgressBar() {
    if (_progressBarAnim) {
        // Taken out of the member before Kill, so code reached from Kill finds no running bar. The
        // local keeps the tween alive until Kill returns, which matters when the tween's own
        // completion calls this.
        std::shared_ptr<eng::Tween> running = std::move(_progressBarAnim);
        running->Kill();
    }
    if (canvasGameObj) canvasGameObj->SetActive(false);
}

void Guest::SetPerformanceMode(bool on) {
    isPerformanceMode = on;
    if (eng::SkeletonAnimation* front = frontSke.Get()) front->SetPerformanceMode(on);
    if (eng::SkeletonAnimation* back = backSke.Get()) back->SetPerformanceMode(on);
}

void Guest::OnHotSellStateChange(bool isStart) {
    if (guestMoveCtrl) guestMoveCtrl->OnHotSellStateChange();
    // Goes by isStart and not by HotSellMgr's flag, so it does not matter whether that flag
    // changes before or after the event.
    if (_progressBarAnim) _progressBarAnim->SetTimeScale(isStart ? GameConfig::hotSellSpeedMultiple : 1.0f);
}

// The flag keeps it to one listener however often Init runs, and makes an unsubscribe without a
// subscription do nothing.
void Guest::SubscribeHotSell() {
    if (_hotSellSubscribed) return;
    EventMgr::Instance().hotSellStateChange.AddListener(
        eng::Delegate<bool>::Method(this, &Guest::OnHotSellStateChange));
    _hotSellSubscribed = true;
}

void Guest::UnsubscribeHotSell() {
    if (!_hotSellSubscribed) return;
    EventMgr::Instance().hotSellStateChange.RemoveListener(
        eng::Delegate<bool>::Method(this, &Guest::OnHotSellStateChange));
    _hotSellSubscribed = false;
}

// Dropping the guest's own listeners at the end keeps a second call from reaching them again. This
// method does not itself end the life; OnUnActive does that through EndLife.
void Guest::RemoveGuestImmediately() {
    EventMgr::Instance().guestLeavePark.Invoke(this);
    EventMgr::Instance().guestRemove.Invoke(this);
    guestRemoveEvent.Invoke(this);
    guestRemoveEvent.RemoveAllListeners();
}

}  // namespace game
