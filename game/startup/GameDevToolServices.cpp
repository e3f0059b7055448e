/*
 * Passes each developer-tool request on to the live system that does the work, and keeps no state
 * of its own between calls. The totals and the guest bubbles are reached through Instance()
 * accessors, while the airplane, window manager, camera and guest spawner are instance pointers
 * that may be null, so each of those is tested before use. A missing one is passed over quietly,
 * without an error line.
 */
#include "game/startup/GameDevToolServices.h"

#include "engine/core/GameObject.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/features/events/IBubbleView.h"
#include "game/features/orders/collections/FunctionalCardWindow.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/input/IClickInScene.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"

namespace game {

void GameDevToolServices::AddOneToEventTotals() {
    TreasureHuntDataHandler::Instance().AddTreasureHuntTotalStartTimes();
    AirplaneBubbleDataHandler::Instance().AddAirplaneTotalSuccStartTimes();
    OrderSystemDataHandler::Instance().AddOrderFinishedTimes();
}

void GameDevToolServices::StartMoneyAirplane() {
    if (AirplaneGiveMoneyEventMgr* airplane = AirplaneGiveMoneyEventMgr::instance) airplane->StartEvent(nullptr);
    AirplaneBubbleDataHandler::Instance().AddAirplaneTotalSuccStartTimes();
}

void GameDevToolServices::OpenFunctionalCardWindow() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<FunctionalCardWindow>(WindowPrefabKeyEnum::functionalCardWindow,
                                                         [](FunctionalCardWindow* window) {
                                                             // Runs when the asynchronous show hands over its
                                                             // result, which may be null; only a real window is
                                                             // initialised.
                                                             if (window) window->Init();
                                                         });
}

void GameDevToolServices::ScaleCamera(float offset) {
    if (InputTargetCamera* camera = InputTargetCamera::instance) camera->ScaleCamera(offset);
}

// Without a spawner the count goes back as GuestCount starts out. Null entries are skipped, and
// without a camera guests still add to the total but not to the view: of 5 entries with one null
// and 3 on camera, total rises by 4 and inView by 3.
IDevToolServices::GuestCount GameDevToolServices::CountActiveGuests() {
    GuestCount count;
    if (!GuestGenMgr::instance) return count;
    const InputTargetCamera* camera = InputTargetCamera::instance;
    for (Guest* guest : GuestGenMgr::instance->GetAllGuestInScene()) {
        if (!guest) continue;
        ++count.total;
        if (camera && camera->TickIsCamera(guest->GetPosition())) ++count.inView;
    }
    return count;
}

// Goes from the active bubble to its view component and then to a click handler on that
// component's game object; a null at any link gives false. True means that OnClick was called, not
// that the tap had an effect.
bool GameDevToolServices::TapActiveGuestBubble() {
    IBubbleView* bubble = GuestBubbleMgr::Instance().GetActiveBubbleGuest();
    eng::Component* view = bubble ? bubble->BubbleViewComponent() : nullptr;
    IClickInScene* tappable = view ? view->gameObject().GetComponent<IClickInScene>() : nullptr;
    if (!tappable) return false;
    tappable->OnClick();
    return true;
}

}  // namespace game
