/*
 * Puts the school bus offer to the player and turns the answer into one global event that the bus
 * listens to. Closing by the button sends the refusal at once. Both ways of accepting meet in
 * Accept, which locks the screen, moves the camera to the bus and sends the acceptance when the
 * camera arrives or the lock time is over. The guard is answered before an event goes out, so
 * further taps on the window do nothing.
 */
#include "game/features/events/schoolbus/SchoolGuestAdWindow.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/features/events/AdWindowFlow.h"
#include "game/features/events/ParkEventServices.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"

namespace game {

void SchoolGuestAdWindow::AddEvent() {
    OnceButtons::Wire(*this, {{closeButton, [this] { OnCloseClick(); }},
                              {freeButton, [this] { OnFreeClick(); }},
                              {enterAdButton, [this] { OnAdClick(); }}});
}

void SchoolGuestAdWindow::Start() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::BusSound, 1);
}

void SchoolGuestAdWindow::Init(bool isFreeSchoolGuestUsedToday) {
    if (descText) {
        // Kept from the first call, since SetText replaces the wording that holds the placeholder.
        if (_descWording.empty()) _descWording = descText->text;
        descText->SetText(StrUtil::ReplacePlaceHolder(_descWording, std::to_string(GameConfig::schoolGuestNum)));
    }
    if (isFreeSchoolGuestUsedToday) ParkEventServices::Analytics("SchoolGuestAdButtonShow");
    // The two buttons exclude each other: the free one shows until the free visit is used, then
    // the ad button takes its place.
    if (enterAdButton) enterAdButton->gameObject().SetActive(isFreeSchoolGuestUsedToday);
    if (freeButton) freeButton->gameObject().SetActive(!isFreeSchoolGuestUsedToday);
}

void SchoolGuestAdWindow::OnCloseClick() {
    if (!_guard.MayAct(*this)) return;
    _guard.Answer();
    EventMgr::Instance().schoolGuestRefuseEvent.Invoke();
    Close();
}

void SchoolGuestAdWindow::OnFreeClick() {
    if (!_guard.MayAct(*this)) return;
    Accept(true);
}

void SchoolGuestAdWindow::OnAdClick() {
    if (!_guard.MayAct(*this)) return;
    ParkEventServices::Analytics("SchoolGuestAdButtonClicked");
    AdWindowFlow::Watch<SchoolGuestAdWindow>(
        this, _guard, ParkEventAdPlacement::SchoolGuest,
        [](SchoolGuestAdWindow& window) {
            // Checked again after the ad, because the window may have been answered in the
            // meantime.
            if (window.Guard().MayAct(window)) window.Accept(false);
        },
        [](SchoolGuestAdWindow&) { AdWindowFlow::ShowAdFailToast(); });
}

void SchoolGuestAdWindow::Accept(bool isFree) {
    _guard.Answer();
    IParkEventServices* services = ParkEventServices::Get();
    if (services) services->LockFullScreen(kLockSeconds);
    // The flag is shared by both copies of the callback and lives on its own, as the window closes
    // before either may run. If the camera arrives after 1 s, that call unlocks the screen and
    // sends the event, and the timer's call at 5 s returns at once.
    auto delivered = std::make_shared<bool>(false);
    auto deliver = [delivered] {
        if (*delivered) return;
        *delivered = true;
        // Looked up again, because this can run seconds after Accept has returned.
        if (IParkEventServices* s = ParkEventServices::Get()) s->UnlockFullScreen();
        EventMgr::Instance().schoolGuestAcceptEvent.Invoke();
    };
    // Limits the wait to the lock time, should the camera's callback not come.
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(kLockSeconds, deliver);
    if (services)
        services->FocusByPos(SchoolGuestMgr::Instance().GetBusPosition(), deliver);
    else
        deliver();
    // A free visit uses up the free offer, while one paid for by an ad adds to today's ad count.
    if (isFree)
        SchoolGuestDataHandler::Instance().UseFreeSchoolGuest();
    else
        SchoolGuestDataHandler::Instance().AddSchoolGuestAdTimesToday();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::StudentSound, 1);
    Close();
}

}  // namespace game
