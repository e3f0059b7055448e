/*
 * Switches the main page's button between a running countdown and a reward that shakes for
 * attention. Each state change goes through Show, which picks the visible text, and stops the old
 * shake before anything else is played. The shake loops without end, so hiding or destroying the
 * button must stop it too.
 */
#include "game/features/events/BiddingBtn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/time/TimeMgr.h"
#include "game/features/events/BiddingWindowOpener.h"
#include "game/features/events/IBubbleEventServices.h"

namespace game {

namespace {
constexpr float kAgreementDelay = 0.1f;
constexpr float kAgreementOffset = 0.2f;
}  // namespace

void BiddingBtn::Awake() {
    instance = this;
    // The _bound flag keeps a repeated Awake from adding the listener twice, which would open the
    // window twice per tap.
    if (button && !_bound) {
        _bound = true;
        button->onClick.AddListener(eng::Delegate<>::Method(this, &BiddingBtn::OnClick));
    }
}

void BiddingBtn::OnDestroy() {
    TryStopShakeAnim();
    // Clears the shared pointer only if it still points here, so a newer button that took over
    // stays registered.
    if (instance == this) instance = nullptr;
}

void BiddingBtn::Hide() {
    TryStopShakeAnim();
    gameObject().SetActive(false);
}

void BiddingBtn::OnClick() { BiddingWindowOpener::OpenForContract(); }

void BiddingBtn::Show(bool withTime) {
    gameObject().SetActive(true);
    if (timeText) timeText->gameObject().SetActive(withTime);
    if (acceptText) acceptText->gameObject().SetActive(!withTime);
}

void BiddingBtn::SetBubbleIconCountdown(bool isInit) {
    Show(true);
    TryStopShakeAnim();
    // Showing an already running contract at start-up skips the agreement effect. Otherwise it
    // plays after a short delay, and the reference is checked in case the button is gone by then.
    if (isInit || !TimeMgr::instance) return;
    eng::Ref<BiddingBtn> self(this);
    TimeMgr::instance->DelayDo(kAgreementDelay, [self] {
        if (BiddingBtn* btn = self.Get())
            BubbleEventServices::Get().PlayBiddingAgreementEffect(btn->transform().position() +
                                                                   eng::Vector3{kAgreementOffset, 0, 0});
    });
}

void BiddingBtn::SetBubbleIconReward() {
    Show(false);
    PlayShakeAnim();
}

void BiddingBtn::PlayShakeAnim() {
    TryStopShakeAnim();
    _shakeTweener = eng::Tweens::NewSequence();
    // A rest of 0.5 and a punch of 0.5 make a cycle of 1, and -1 repeats it until it is killed.
    _shakeTweener->AppendInterval(0.5f);
    _shakeTweener->Append(eng::Tweens::PunchRotation(transform(), {0, 0, 5}, 0.5f, 10, 1));
    _shakeTweener->SetLoops(-1);
}

void BiddingBtn::TryStopShakeAnim() {
    if (!_shakeTweener) return;
    _shakeTweener->Kill();
    // Dropping the pointer is what makes IsShaking report false.
    _shakeTweener = nullptr;
}

void BiddingBtn::SetRemainTime(const std::string& remainTimeText) {
    if (timeText) timeText->SetText(remainTimeText);
}

}  // namespace game
