#include "game/startup/MainTaskGoTos.h"


#include "game/core/config/MainTaskConfig.h"
#include "game/core/config/MainTaskTypeEnum.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/zones/mailbox/DeviceMailBox.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/ui/maintask/MainTaskGoTo.h"

namespace game {
namespace {

constexpr float kFingerSeconds = 5;

// A finger on a park object: gone after 5 s or at the object's first tap, whichever comes first.
void PointAt(eng::Transform& target, PlainEvent& tapped) {
    if (!TutorialMgr::instance) return;
    MainTaskFinger* finger = TutorialMgr::instance->ShowMainTaskFinger<MainTaskFinger>();
    if (!finger) return;
    finger->SetPrent(&target, {0, 0, 0});
    finger->SetSortingLayer("GameSceneTop");
    finger->SetAutoDestroy(kFingerSeconds);
    const eng::Ref<MainTaskFinger> ref(finger);
    // At the first tap the listener takes itself out (one equal to it: same finger, same name) and the finger goes.
    static constexpr const char* kName = "MainTaskGoTos.tapped";
    tapped.AddListener(eng::Delegate<>::Lambda(finger, kName, [ref, &tapped] {
        MainTaskFinger* f = ref.Get();
        if (!f) return;
        tapped.RemoveListener(eng::Delegate<>::Lambda(f, kName, [] {}));
        f->Remove();
    }));
}

// The camera onto a park object, then a finger on it (looked up again on arrival: it may be gone by then).
template <class Device>
void FocusAndPoint(parkObjIdEnum id, PlainEvent Device::*tapped) {
    if (!CameraFocusMgr::instance) return;
    CameraFocusMgr::instance->FocusByParkObjId(static_cast<int>(id), [tapped] {
        if (Device* device = Device::instance) PointAt(device->transform(), device->*tapped);
    }, FocusLevelEnum::DoNotChange);
}

bool ClickMascotGoTo(const MainTaskConfig&) {
    FocusAndPoint<DeviceMascot>(parkObjIdEnum::Mascot, &DeviceMascot::onClick);
    return true;
}

// Praise can be collected only while the mailbox holds some; otherwise a toast says there is none.
bool CollectPraiseGoTo(const MainTaskConfig&) {
    if (DeviceMailBox::instance && DeviceMailBox::instance->CanClick())
        FocusAndPoint<DeviceMailBox>(parkObjIdEnum::MailBox, &DeviceMailBox::clickEvent);
    else if (WindowMgr::instance)
        WindowMgr::instance->ShowToastByKey("showToast_NoSuggestionCanReward");
    return true;
}

// An order task opens the order board once the board is open to the player; the task window closes either way.
bool FinishOrderGoTo(const MainTaskConfig&) {
    if (!OrderSystemDataHandler::Instance().IsUnlockOrderSystem() || !WindowMgr::instance) return true;
    WindowMgr::instance->ShowAsync<OrderSystemWindow>(WindowPrefabKeyEnum::orderSystemWindow,
                                                      [](OrderSystemWindow* window) {
                                                          if (window) window->Init();
                                                      });
    return true;
}

// The camera onto the oldest misbehaviour and a finger on it; with none running, a toast. A marker gone meanwhile
// keeps the window open.
bool HandleBadBehaviourGoTo(const MainTaskConfig&) {
    GuestBadBehaviourMgr& misbehaviours = GuestBadBehaviourMgr::Instance();
    if (!misbehaviours.HasRunningBadBehaviour()) {
        if (WindowMgr::instance) WindowMgr::instance->ShowToastByKey("showToast_NoNegativeEvent");
        return true;
    }
    misbehaviours.OnExclamationMarkClick();
    BadBehaviourObj* marker = misbehaviours.GetFirstBehaviourObj();
    if (!marker) return false;
    MainTaskGoTos::PointAtMisbehaviour(*marker);
    return true;
}

// A guest bubble on screen (airplane and publicity ones first): the camera onto it, then a finger on the bubble,
// looked up again on arrival (its guest may have left by then).
bool ClickGuestBubbleGoTo(const MainTaskConfig&) {
    IBubbleView* active = GuestBubbleMgr::Instance().GetActiveBubbleGuest();
    eng::Component* owner = active ? active->BubbleViewComponent() : nullptr;
    GuestBubbleView* view = owner ? owner->gameObject().GetComponent<GuestBubbleView>() : nullptr;
    if (!view) {
        if (WindowMgr::instance) WindowMgr::instance->ShowToastByKey("showToast_NoTouristBubble");
        return true;
    }
    if (!CameraFocusMgr::instance) return true;
    const eng::Ref<GuestBubbleView> ref(view);
    CameraFocusMgr::instance->FocusByPos(view->GetBubbleWorldPos(), FocusLevelEnum::DoNotChange, [ref] {
        if (GuestBubbleView* bubble = ref.Get()) PointAt(bubble->BubbleTransform(), bubble->clickEvent);
    }, FocusSpeedEnum::Normal);
    return true;
}

}  // namespace

void MainTaskGoTos::PointAtMisbehaviour(BadBehaviourObj& marker) { PointAt(marker.transform(), marker.onClick); }

void MainTaskGoTos::Install() {
    MainTaskGoTo::Install(static_cast<int>(MainTaskTypeEnum::ClickMascot), ClickMascotGoTo);
    MainTaskGoTo::Install(static_cast<int>(MainTaskTypeEnum::CollectPraiseValue), CollectPraiseGoTo);
    MainTaskGoTo::Install(static_cast<int>(MainTaskTypeEnum::HandleBadBehaviour), HandleBadBehaviourGoTo);
    MainTaskGoTo::Install(static_cast<int>(MainTaskTypeEnum::ClickGuestBubble), ClickGuestBubbleGoTo);
    MainTaskGoTo::Install(static_cast<int>(MainTaskTypeEnum::FinishOrder), FinishOrderGoTo);
}

}  // namespace game
