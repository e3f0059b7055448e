/*
 * Turns taps on the mascot into guests and manages the stock of chances behind them. A spent
 * chance waits in _cdTimeRecorders, then in _tempRemainClickChance until a step is complete, and
 * then returns to remainClickCount. Taps, the one-second timer and the ad refill move chances
 * between these three. Init has to load the saved state before the first display, because the
 * texts and the idle animation are read from the counts.
 */
#include "game/park/zones/mascot/DeviceMascot.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/park/zones/mascot/MascotServices.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/MascotDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {
namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void DeviceMascot::Awake() {
    DeviceBase::Awake();
    instance = this;
}

void DeviceMascot::OnDestroy() {
    EventMgr::Instance().watchAdToRecoverMascot.RemoveListener(
        eng::Delegate<>::Method(this, &DeviceMascot::OnWatchAdToRecover));
    if (_timer) _timer->Stop();
    // A newer mascot may already have put itself here in its Awake, so the pointer is cleared only
    // while it still names this one.
    if (instance == this) instance = nullptr;
    DeviceBase::OnDestroy();
}

void DeviceMascot::Init() {
    DeviceBase::Init();
    // On a repeated Init the old timer must stop first, or two timers would run the cooldowns down
    // at double speed.
    if (_timer) _timer->Stop();
    eng::Ref<DeviceMascot> self(this);
    if (TimeMgr::instance)
        _timer = TimeMgr::instance->IntervalByTimer(1, [self] {
            if (DeviceMascot* mascot = self.Get()) mascot->OnOneSecPass();
        });
    else
        LogUtil::LogErr("DeviceMascot: no TimeMgr, the cooldowns stand still");
    if (!skeAnim) skeAnim = gameObject().GetComponentInChildren<eng::SkeletonAnimation>();
    LoadSavedState();
    UpdateMaxClickCount();
    UpdateDisplayTime();
    UpdateGuestNumText();
    EventMgr::Instance().watchAdToRecoverMascot.AddListener(
        eng::Delegate<>::Method(this, &DeviceMascot::OnWatchAdToRecover));
    UpdateDisplay();
}

// The saved chances and cooldowns; the chances neither left nor pending are held, and come back at once when
// nothing is pending (a new park starts with all its chances).
void DeviceMascot::LoadSavedState() {
    const GamePlayStorageModel& saved = GamePlayDataHandler::Instance().Storage();
    remainClickCount = std::max(0, saved.curMascotClickRemainTime);
    _cdTimeRecorders.clear();
    // Finished entries are dropped, so the sum below counts their chances as held, not as pending.
    for (const auto& cd : saved.mascotCdTimeRecorders)
        if (cd.totalSec > 0) _cdTimeRecorders.push_back(cd);
    maxClickCount = GamePropertyMgr::Instance().TryGetPropertyValue(parkObjIdEnum::Mascot,
                                                                    PropertyIdEnum::MascotMaxClickCount, 10);
    const int pending = static_cast<int>(_cdTimeRecorders.size());
    // The held number is not saved but worked out here: with a maximum of 10, 5 left and 3
    // pending, 2 are held. The clamp covers a count above the maximum, which an ad refill can
    // leave.
    _tempRemainClickChance = std::max(0, maxClickCount - remainClickCount - pending);
    if (_cdTimeRecorders.empty()) {
        remainClickCount += _tempRemainClickChance;
        _tempRemainClickChance = 0;
    }
    SaveState();
}

void DeviceMascot::SaveState() {
    GamePlayStorageModel& saved = GamePlayDataHandler::Instance().Storage();
    saved.curMascotClickRemainTime = remainClickCount;
    saved.mascotCdTimeRecorders = _cdTimeRecorders;
}

void DeviceMascot::UpdateMaxClickCount() {
    const int newMax = GamePropertyMgr::Instance().TryGetPropertyValue(parkObjIdEnum::Mascot,
                                                                       PropertyIdEnum::MascotMaxClickCount, 10);
    // A raised maximum gives its extra chances at once, without a cooldown: going from 10 to 12
    // with 4 left makes 6. In Init both maxima were just read from the same property, so nothing
    // is added.
    remainClickCount += newMax - maxClickCount;
    maxClickCount = newMax;
    SaveState();
}

void DeviceMascot::OnClick() {
    if (!canClick) return;
    if (remainClickCount <= 0) {
        ShowNoChance();
        return;
    }
    --remainClickCount;
    // The last chance goes straight to the empty idle pose; the click animation is played only
    // while chances remain.
    if (remainClickCount <= 0)
        PlayIdleAnim();
    else
        PlayClickAnim();
    MascotServices::ClickToGenOneGuest();
    // Chances above the maximum are spent without a cooldown. With a maximum of 10, a tap from 12
    // to 11 adds none, while a tap from 10 to 9 adds one.
    if (remainClickCount < maxClickCount) {
        MascotClickCDTimeRecorder cd;
        cd.totalSec = GameConfig::mascotClickCdSec;
        _cdTimeRecorders.push_back(cd);
        UpdateDisplayTime();
    }
    // Saved after the cooldown is added, so that the record never shows a spent chance without its
    // pending entry; a load would count such a chance as held.
    SaveState();
    UpdateGuestNumText();
    onClick.Invoke();
    EventMgr::Instance().clickMascotToGenGuest.Invoke();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::ClickMascot, 1);
    MascotServices::ManualUpdateGuestSuccess();
    MascotDataHandler::Instance().AddMascotTotalSuccGenerateGuestNum();
}

void DeviceMascot::ShowNoChance() {
    if (!WindowMgr::instance) {
        LogUtil::LogErr("DeviceMascot: no WindowMgr to offer the refill");
        return;
    }
    if (!MascotDataHandler::Instance().HasRemainChanceToWatchAdRecover())
        WindowMgr::instance->ShowToastByKey(kNoAdToastKey);
    else
        WindowMgr::instance->ShowAsync<WindowBase>(WindowPrefabKeyEnum::deviceMascotHandFlushWindow, nullptr);
}

// Called once a second by the timer. Only the front cooldown runs; the others keep their full time
// until it is erased.
void DeviceMascot::OnOneSecPass() {
    if (_cdTimeRecorders.empty()) return;
    MascotClickCDTimeRecorder& first = _cdTimeRecorders.front();
    if (--first.totalSec <= 0) {
        ++_tempRemainClickChance;
        _cdTimeRecorders.erase(_cdTimeRecorders.begin());
        int back = 0;
        // Finds the largest number of held chances that ends on a step or on the maximum. With a
        // step of 5 and 3 left, one held chance reaches 4 and stays held; a second reaches 5, so
        // both return.
        for (int k = 1; k <= _tempRemainClickChance; ++k) {
            const int count = remainClickCount + k;
            if (count % GameConfig::mascotNodeLength == 0 || count == maxClickCount) back = k;
        }
        // With no cooldown left, later ticks return early, so whatever is still held must come
        // back now, even off a step.
        if (_cdTimeRecorders.empty()) back = _tempRemainClickChance;
        if (back > 0) {
            _tempRemainClickChance -= back;
            Recover(back);
        }
    }
    // Saving on each tick keeps the seconds left of the running cooldown in the record, along with
    // the chances just returned.
    SaveState();
    UpdateDisplayTime();
}

void DeviceMascot::Recover(int times) {
    if (remainClickCount <= 0) PlayIdleAnim();
    remainClickCount += times;
    PlayIdleAnim();
    UpdateGuestNumText();
}

void DeviceMascot::OnWatchAdToRecover() {
    // Pending and held chances are dropped because the new count replaces them; kept, they would
    // come back on top of the refill.
    _cdTimeRecorders.clear();
    _tempRemainClickChance = 0;
    remainClickCount = std::max(GameConfig::mascotProtectedAdRecoverClickTime, maxClickCount);
    SaveState();
    UpdateGuestNumText();
    UpdateDisplayTime();
    PlayIdleAnim();
}

void DeviceMascot::UpdateDisplayTime() {
    if (_cdTimeRecorders.empty()) {
        // The zero time is written once when the cooldowns run out, then skipped until a new
        // cooldown clears the flag.
        if (hasUpdateWhenNoCd) return;
        minStr = secStr = "00";
        ShowTimeText();
        hasUpdateWhenNoCd = true;
        return;
    }
    int total = 0;
    // The cooldowns run in turn, so the wait for all of them is their sum: 40 and 60 seconds show
    // as "01:40". Minutes are not carried into hours, so 3700 seconds show as "61:40".
    for (const auto& cd : _cdTimeRecorders) total += cd.totalSec;
    const int minutes = total / 60;
    minStr = total < 600 ? TwoDigits(minutes) : std::to_string(minutes);
    secStr = TwoDigits(total % 60);
    ShowTimeText();
    hasUpdateWhenNoCd = false;
}

void DeviceMascot::ShowTimeText() {
    const std::string text = GetTimeText();
    if (eng::TextMesh* shown = recoverTimeText.Get()) shown->text = text;
    if (eng::Text* mirrored = windowTimeTxt.Get()) mirrored->SetText(text);
}

void DeviceMascot::UpdateGuestNumText() {
    if (eng::TextMesh* text = guestNumText.Get())
        text->text = std::to_string(remainClickCount) + "/" + std::to_string(maxClickCount);
}

void DeviceMascot::AddWindowTimeTxt(eng::Text* text) {
    windowTimeTxt = text;
    // Filled at once, since without a running cooldown no tick would write the time into a newly
    // opened window. Null is accepted and just ends the mirroring.
    if (text) text->SetText(GetTimeText());
}

void DeviceMascot::SetRemainClickChanceForTutorial(int count) {
    remainClickCount = count;
    SaveState();
    UpdateGuestNumText();
}

void DeviceMascot::OnUpgrade() {
    DeviceBase::OnUpgrade();
    UpdateDisplay();
    eng::Ref<DeviceMascot> self(this);
    // The skin changes at once, but the new maximum is read on the next frame. The count text and
    // idle pose follow it there, as both depend on the count it adjusts.
    if (TimeMgr::instance)
        TimeMgr::instance->NextFrameDo([self] {
            DeviceMascot* mascot = self.Get();
            if (!mascot) return;
            mascot->UpdateMaxClickCount();
            mascot->UpdateGuestNumText();
            mascot->PlayIdleAnim();
        });
}

void DeviceMascot::UpdateDisplay() {
    eng::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske) return;
    const auto dto = GetDTO();
    if (dto && dto->deviceConfig && !dto->deviceConfig->imgInScene.empty()) {
        ske->initialSkinName = dto->deviceConfig->imgInScene.front();
        // Initialize(true) rebuilds the skeleton with the new skin and discards its running
        // animation, which is why the idle animation is started again below.
        ske->Initialize(true);
    } else {
        LogUtil::LogErr("DeviceMascot: no scene skin at the mascot's level");
    }
    PlayIdleAnim();
}

void DeviceMascot::PlayIdleAnim() {
    eng::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske || !ske->animationState()) return;
    ske->animationState()->SetAnimation(0, remainClickCount > 0 ? "1" : "3", true);
}

void DeviceMascot::PlayClickAnim() {
    eng::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske || !ske->animationState()) return;
    ske->animationState()->SetAnimation(0, "2", false);
    // Queued behind the click animation on the same track, so the idle loop takes over when the
    // click ends.
    ske->animationState()->AddAnimation(0, remainClickCount > 0 ? "1" : "3", true, 0);
}

void DeviceMascot::SetSortingLayer(const std::string& layerName) {
    eng::SkeletonAnimation* ske = skeAnim.Get();
    // Icon and texts are placed 10 above the skeleton's own order, so they stay in front of it
    // when all share one layer.
    const int order = ske ? ske->sortingOrder + 10 : 10;
    if (ske) ske->sortingLayerName = layerName;
    if (auto* icon = remainTimeIcon.Get()) {
        icon->sortingLayerName = layerName;
        icon->sortingOrder = order;
    }
    for (auto* text : {recoverTimeText.Get(), guestNumText.Get()})
        if (text) {
            text->sortingLayerName = layerName;
            text->sortingOrder = order;
        }
}

void DeviceMascot::ResetSortingLayer() {
    if (auto* ske = skeAnim.Get()) ske->sortingLayerName = "GameSceneTop0";
    if (auto* icon = remainTimeIcon.Get()) {
        icon->sortingLayerName = "GameSceneTop";
        icon->sortingOrder = 0;
    }
    for (auto* text : {recoverTimeText.Get(), guestNumText.Get()})
        if (text) {
            text->sortingLayerName = "GameSceneTop";
            text->sortingOrder = 0;
        }
}

}  // namespace game
