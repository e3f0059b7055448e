#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "engine/data/RefField.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventTypes.h"
#include "game/features/events/IBubbleGuest.h"
#include "game/features/orders/orders/Direction.h"
#include "game/guests/entity/WalkAnimState.h"
#include "game/guests/ski/SkiAniData.h"
#include "game/guests/ski/SkiAniMgr.h"
#include "game/park/zones/IRidingGuest.h"
#include "game/park/framework/GuestData.h"
#include "game/park/framework/GuestStateEnum.h"

namespace game {

class GuestAnimCtrl;
class GuestEmojiCtrl;
class GuestMoveCtrl;
class GuestStateMachineCtrl;
class GuestBehaviourMainCtrl;
class GuestBehaviourCtrlBase;
class GuestBehaviourCtrlSet;
class GuestMoveData;
class PathData;
class SkeGridOptimizeItem;

// One visitor: a pooled object with a front and a back skeleton and an overhead progress bar. Each life builds its
// controllers in Init; everything else asks the guest to walk, wait, animate or turn. No per-frame callback.
class Guest : public eng::Component, public IRidingGuest, public IBubbleGuest {
public:
    using Action = eng::SmallFunction<void()>;
    using AnimEvent = eng::SmallFunction<void()>;

    // Template references.
    eng::Ref<eng::GameObject> canvasGameObj;
    eng::Ref<eng::Image> progressBarImg;
    eng::Ref<eng::SkeletonAnimation> frontSke;
    eng::Ref<eng::SkeletonAnimation> backSke;
    eng::Ref<eng::GameObject> body;
    eng::Ref<SkiAniMgr> skiAni;

    GuestEvent guestRemoveEvent;
    BoolEvent showProgressBarEvent;
    GuestMomentEvent guestMomentEvent;
    GuestData guestData;
    Direction lastFacingDirection = Direction::None;
    Direction facingDirection = Direction::None;
    bool isOnSnow = false;
    bool isPerformanceMode = false;

    std::shared_ptr<GuestStateMachineCtrl> guestStateMachineCtrl;
    std::shared_ptr<GuestBehaviourMainCtrl> guestBehaviourMainCtrl;
    std::shared_ptr<GuestMoveCtrl> guestMoveCtrl;
    // Only for an emoji guest.
    std::shared_ptr<GuestEmojiCtrl> guestEmojiCtrl;
    std::shared_ptr<SkeGridOptimizeItem> skeGridOptimizeItem;

    template <class V>
    void Reflect(V& v) {
        v("canvasGameObj", canvasGameObj);
        v("progressBarImg", progressBarImg);
        v("frontSke", frontSke);
        v("backSke", backSke);
        v("body", body);
        v("skiAni", skiAni);
    }

    // Life cycle: pool hooks around a life and the life's set-up (the first itinerary entry starts inside Init).
    virtual void Init(const GuestData& data);
    void OnRecover();
    void OnUnActive();
    void OnFree() {}
    // Which life this is; bumped when a life ends, so callbacks of an ended life can tell.
    int life() const { return life_; }
    // The behaviour controller of a kind this guest object keeps from life to life, or null.
    GuestBehaviourCtrlBase* KeptBehaviourCtrl(GuestBehaviorEnum kind) const;

    // What the zones read.
    virtual eng::Vector3 GetPosition() const;
    virtual GuestStateEnum GetState() const { return GetCurState(); }
    virtual void ShowWordOverHead(const std::string& word, float duration);
    eng::Vector3 pos() const { return GetPosition(); }
    eng::Vector3 GetOverHeadLocalPos() const { return {0, 0.7f, 0}; }
    bool IsInZone(int) const { return true; }

    // What the guest bubbles read.
    eng::Component* BubbleGuestComponent() override { return this; }
    GuestBubbleEnum GetGuestBubble() const override { return guestData.guestBubble; }
    eng::Vector3 GetGuestPosition() const override { return GetPosition(); }
    GuestEvent& GuestRemoveEvent() override { return guestRemoveEvent; }

    // Animation and facing.
    void PlayAnim(const std::string& animName, bool isLoop, Action complete = {},
                  std::initializer_list<AnimEvent> evtHandler = {});
    eng::SkeletonAnimation* GetActiveSke();
    void FaceToLeft();
    void FaceToRight();
    bool GetIsFacingLeft();
    bool FaceByDirection(Direction direction);
    bool FaceToPos(eng::Vector3 target);
    bool UpdateFacing(bool forceUpdate);
    static Direction DirectionTowards(eng::Vector3 from, eng::Vector3 target);
    void UpdateSortingOrder();
    int GetSortingOrder() const { return _curSortingOrder; }
    void SetSortingOrderLayer(const std::string& layer);
    void ResumeSortOrderLayer();
    void CleanAllSke();

    // Scene placement.
    void HideGuest() override { gameObject().SetActive(false); }
    void ShowGuest() override { gameObject().SetActive(true); }
    void SetParent(eng::Transform* parent) override;
    void SetParentToOrigin() override;
    void SetLocalPosition(eng::Vector3 local) override;

    // Movement, states and waits.
    void Move(const PathData& path, Action complete = {}, Action stepComplete = {});
    void Move(eng::Vector3 position, Action complete = {});
    bool SwitchState(GuestStateEnum state, const void* payload = nullptr, bool isMust = false);
    void StandWaitAndShowProgressBar(float duration, Action complete, const std::string& animName);
    void StandWait(float duration, Action complete, const std::string& animName);
    // Skis the run on this guest's rig (state SkiLow); complete is called when the run ends.
    void SkiChange(const SkiAniData& run, Action complete);
    void ShowProgressBar(float duration, Action complete);
    void StopProgressBar();
    // The memory of the progress bars of a full park, made before play (see ShowProgressBar).
    static void KeepProgressBarRoom();
    GuestStateEnum GetCurState() const;
    bool isIdling() const { return GetCurState() == GuestStateEnum::Idle; }
    bool GetIsOnSnow() const { return isOnSnow; }
    void SetIsOnSnow(bool onSnow) { isOnSnow = onSnow; }
    WalkAnimState GetWalkAnimState() const { return _walkAnimState; }
    void SetWalkAnimState(WalkAnimState state) { _walkAnimState = state; }
    WalkAnimState GetWalkType() const { return _walkAnimState; }
    void SetWalkType(WalkAnimState state) { _walkAnimState = state; }
    void SetPerformanceMode(bool on);
    void OnHotSellStateChange(bool isStart);

    // Raises guestLeavePark, guestRemove, then the guest's own removal event, whose listeners are then dropped.
    void RemoveGuestImmediately();

    eng::Renderer* activeRenderer() const { return _activeMeshRenderer; }
    const std::shared_ptr<eng::Tween>& progressBarTween() const { return _progressBarAnim; }

private:
    void ShowView(eng::SkeletonAnimation* shown, eng::SkeletonAnimation* hidden, bool faceLeft);
    void StopStandWait();
    void SubscribeHotSell();
    void UnsubscribeHotSell();
    void EndLife();

    eng::SkeletonAnimation* activeSke = nullptr;
    eng::Renderer* _activeMeshRenderer = nullptr;
    eng::Renderer* frontMeshRenderer = nullptr;
    eng::Renderer* backMeshRenderer = nullptr;
    int _curSortingOrder = 0;
    WalkAnimState _walkAnimState = WalkAnimState::WalkIndoor;
    std::shared_ptr<GuestAnimCtrl> _animCtrl;
    std::shared_ptr<eng::Tween> _progressBarAnim;
    // Made with the first life, reset at each.
    std::shared_ptr<GuestBehaviourCtrlSet> _keptBehaviourCtrls;
    eng::RoutineHandle _standWait;
    bool _hotSellSubscribed = false;
    int life_ = 0;
};

}  // namespace game
