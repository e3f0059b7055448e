/*
 * Gathers praise on a timer and hands it to the park on a tap. Each tick adds to the store kept by
 * PraiseDataHandler and gets back a fill level, which decides whether the bubble appears and how
 * tall its bar is. The bubble's active state doubles as the permission to tap. Ticks run from Init
 * on but have no effect until the bad-behaviour tutorial is passed, which is learned at Init, by
 * event or through RefreshByTutorial.
 */
#include "game/park/zones/mailbox/DeviceMailBox.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/DeviceSpriteSwap.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/park/zones/mailbox/MailBoxServices.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/rules/PraiseDataHandler.h"

namespace game {

void DeviceMailBox::Awake() {
    DeviceBase::Awake();
    instance = this;
}

void DeviceMailBox::OnDestroy() {
    EventMgr::Instance().badBehaviourTutorialComplete.RemoveListener(
        eng::Delegate<>::Method(this, &DeviceMailBox::OnBadBehaviourTutorialComplete));
    if (_timer) _timer->Stop();
    // Cleared only if it still points here, so a mailbox that woke later keeps its place.
    if (instance == this) instance = nullptr;
    DeviceBase::OnDestroy();
}

void DeviceMailBox::Init() {
    // A repeated Init replaces the timer; two running at once would fill the store twice as fast.
    if (_timer) _timer->Stop();
    eng::Ref<DeviceMailBox> self(this);
    if (TimeMgr::instance)
        _timer = TimeMgr::instance->IntervalByTimer(GameConfig::autoAddPraiseIntervalDuration, [self] {
            if (DeviceMailBox* box = self.Get()) box->IntervalHandle();
        });
    else
        LogUtil::LogErr("DeviceMailBox: no TimeMgr, the mailbox gathers nothing");
    // The box's own renderer stands in for an unset reference, before InitAppearance needs it.
    if (!mailBoxSprite) mailBoxSprite = GetComponent<eng::SpriteRenderer>();
    if (auto* bar = progressBarImg.Get()) {
        // The size and height the bar has now count as full. Each fill is worked out from these
        // two values and not from the bar's current ones, so repeated ticks do not add up.
        originFillBubbleSize = bar->size;
        originFillBubbleY = bar->transform().localPosition().y;
    }
    // Starts hidden even if the store already holds praise; the next effective tick brings the
    // bubble back.
    HideCanClickTips();
    InitAppearance();
    TryBindTutorialCompleteEvent();
    changeDeviceImgAction = [this] { ChangeImgAction(); };
}

void DeviceMailBox::TryBindTutorialCompleteEvent() {
    // Once the tutorial is passed there is no event left to wait for, so gathering starts without
    // a listener.
    if (TutorialDataHandler::Instance().HasBadBehaviourTutorialPass()) {
        canGeneratePraiseValue = true;
        return;
    }
    EventMgr::Instance().badBehaviourTutorialComplete.AddListener(
        eng::Delegate<>::Method(this, &DeviceMailBox::OnBadBehaviourTutorialComplete));
}

void DeviceMailBox::IntervalHandle() {
    // Returns before the store is touched, so the time before the tutorial earns nothing.
    if (!canGeneratePraiseValue) return;
    UpdateCanClickTips(PraiseDataHandler::Instance().AddOnceMailBoxPraiseValueStorage());
}

void DeviceMailBox::UpdateCanClickTips(float fillAmount) {
    // A fill of exactly 0.1 is not enough, and the negated test also turns away NaN. A low fill
    // does not hide a bubble already shown; HideCanClickTips does that.
    if (!(fillAmount > kShowBubbleFill)) return;
    if (auto* tips = tipsContainer.Get()) tips->SetActive(true);
    eng::SpriteRenderer* bar = progressBarImg.Get();
    if (!bar) return;
    // The bar grows from its bottom edge.
    const float height = originFillBubbleSize.y * fillAmount;
    bar->size = {originFillBubbleSize.x, height};
    eng::Vector3 at = bar->transform().localPosition();
    // Resizing works around the centre, so the centre moves down by half the lost height. With
    // full height 2 at y 1 and a fill of 0.5, the height is 1 and y becomes 0.5, which keeps the
    // bottom edge at 0.
    at.y = originFillBubbleY - (originFillBubbleSize.y - height) / 2;
    bar->transform().SetLocalPosition(at);
}

void DeviceMailBox::HideCanClickTips() {
    if (auto* tips = tipsContainer.Get()) tips->SetActive(false);
}

bool DeviceMailBox::CanClick() const {
    const eng::GameObject* tips = tipsContainer.Get();
    return tips && tips->activeSelf();
}

// A store below 1 is still handed over and the bubble hidden, so a small store is never stuck behind a bubble
// that cannot be collected; only the presentation waits for a whole point.
void DeviceMailBox::OnClick() {
    if (!CanClick()) return;
    PraiseDataHandler& praise = PraiseDataHandler::Instance();
    LogUtil::Log("点击前值:" + std::to_string(praise.GetPraiseValue()));
    const float received = praise.ReceiveMailBoxPraiseValueStorage();
    // Hidden before the early return below, which also makes a second tap fail CanClick until a
    // later tick shows the bubble again.
    HideCanClickTips();
    // With 0.6 received the praise is handed over silently: no effect, sound or clickEvent.
    // Listeners hear only of taps that brought at least 1.
    if (received < 1) return;
    MailBoxServices::ShowPraiseValueRiseEffect(true, transform().position());
    LogUtil::Log("点击后值:" + std::to_string(praise.GetPraiseValue()));
    clickEvent.Invoke();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::CommonClick, 1);
    MailBoxServices::PickUpPraiseValueFromMailBox();
}

void DeviceMailBox::RefreshByTutorial() {
    canGeneratePraiseValue = true;
    // Runs one tick at once, so the tutorial need not wait for the timer.
    IntervalHandle();
}

void DeviceMailBox::SetLayers(const char* mailBoxLayer, const char* bubbleLayer) {
    if (auto* sprite = mailBoxSprite.Get()) sprite->sortingLayerName = mailBoxLayer;
    if (auto* tips = tipsContainer.Get())
        for (auto* renderer : tips->GetComponentsInChildren<eng::SpriteRenderer>(true))
            renderer->sortingLayerName = bubbleLayer;
}

void DeviceMailBox::SetSortingLayerForTutorial() { SetLayers("UI", "UI"); }

// The box and its bubble go back to two different layers. The names are fixed here, not remembered
// from before the tutorial.
void DeviceMailBox::SetSortingLayerToOriginForTutorial() { SetLayers("Game", "GameSceneTop"); }

std::string DeviceMailBox::CurrentImg() const {
    const int level = DeviceDataHandler::Instance().GetDeviceLevel(parkObjIdEnum::MailBox);
    const DeviceConfig* row = DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(parkObjIdEnum::MailBox, level);
    // A missing row or image gives an empty name, and both callers then leave the current sprite
    // as it is.
    if (!row || row->imgInScene.empty()) {
        LogUtil::LogErr("DeviceMailBox: no scene image at level " + std::to_string(level));
        return {};
    }
    return row->imgInScene.front();
}

void DeviceMailBox::InitAppearance() {
    const std::string img = CurrentImg();
    if (!img.empty()) PhaseSprite::LoadAndShow(mailBoxSprite.Get(), img, false);
}

void DeviceMailBox::ChangeImgAction() {
    const std::string img = CurrentImg();
    // Goes through the sprite swap, where InitAppearance shows the image directly.
    if (!img.empty()) DeviceSpriteSwap::LoadAndChange(mailBoxSprite.Get(), img, false);
}

}  // namespace game
