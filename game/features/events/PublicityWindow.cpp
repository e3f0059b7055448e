/*
 * Runs the publicity window from the confirm click to the guests' arrival. PlayRotate draws the
 * number, starts the light and the tens wheel, and a moment later the units wheel; when that one
 * stops, the light goes off and ExitWindow follows after a delay. The flags inited_, spun_ and
 * exited_ let each stage run once, and OnDestroy makes up for what a window closed early has
 * missed. Delayed callbacks hold a Ref and look the window up again, as it may be gone by then.
 */
#include "game/features/events/PublicityWindow.h"

#include "engine/core/Wait.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/features/events/PublicityBubbleDataHandler.h"

namespace game {

namespace {
constexpr float kParticleDelay = 0.4f;
constexpr float kUnitDelay = 0.2f;
constexpr float kExitDelay = 2;

void PlayLoop(eng::SkeletonGraphic* skeleton, int track, const char* animation, bool loop) {
    if (skeleton && skeleton->animationState()) skeleton->animationState()->SetAnimation(track, animation, loop);
}
}  // namespace

void PublicityWindow::Init() {
    // A second pass would add the click listener again and reset the wheels.
    if (inited_) return;
    inited_ = true;
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PreLoadEffectSoundAudioClipByName(EffectSoundEnum::Publicity, {});
    InitTurntable();
    if (affirmBtn) affirmBtn->onClick.AddListener(eng::Delegate<>::Method(this, &PublicityWindow::PlayRotate));
    PlayLoop(roleEffect.Get(), 0, "1", true);
    PlayLoop(flagEffect.Get(), 0, "1", true);
}

void PublicityWindow::InitTurntable() {
    // Only the O texts need a digit, as front starts on O; Step writes the T texts before it rolls
    // them in.
    for (eng::Text* text : {decadeTxtO.Get(), unitTxtO.Get()})
        if (text) text->SetText("0");
    upOrDown = false;
    auto setUp = [this](PublicityWheel& wheel, eng::Text* o, eng::Text* t, const std::vector<float>& up,
                        const std::vector<float>& down) {
        wheel.textO = o;
        wheel.textT = t;
        wheel.toMaxSpeed = up;
        wheel.toMinSpeed = down;
        wheel.maxSpeed = MaxSpeed;
        wheel.centerPosY = 0;
        wheel.upPosY = SizeY;
        wheel.downPosY = -SizeY;
        wheel.front = PublicityWheel::Front::O;
        wheel.digit = 0;
    };
    setUp(decade_, decadeTxtO.Get(), decadeTxtT.Get(), DecadeMoveToMaxSpeedList, DecadeMoveToMinSpeedList);
    setUp(unit_, unitTxtO.Get(), unitTxtT.Get(), UnitMoveToMaxSpeedList, UnitMoveToMinSpeedList);
}

// Not a plain read: each call moves the digit on by one, 9 going to 0, while the texts stay as
// they are.
int PublicityWindow::GetDecadeNum() { return decade_.digit = (decade_.digit + 1) % 10; }
int PublicityWindow::GetUnitNum() { return unit_.digit = (unit_.digit + 1) % 10; }

void PublicityWindow::PlayRotate() {
    if (spun_) return;
    spun_ = true;
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::Publicity, 1);
    if (affirmBtn) affirmBtn->gameObject().SetActive(false);
    if (notTickAffirmBtn) notTickAffirmBtn->gameObject().SetActive(true);
    if (eng::SkeletonGraphic* role = roleEffect.Get(); role && role->animationState()) {
        // Plays once on track 1 while the idle loop is on track 0; on completion the skeleton is
        // initialised anew and the loop is set again.
        auto entry = role->animationState()->SetAnimation(1, "2", false);
        eng::Ref<eng::SkeletonGraphic> roleRef(role);
        if (entry)
            entry->OnComplete.Add(eng::Delegate<eng::TrackEntry&>::Lambda(role, "publicity", [roleRef](eng::TrackEntry&) {
                if (eng::SkeletonGraphic* r = roleRef.Get()) {
                    r->Initialize(true);
                    PlayLoop(r, 0, "1", true);
                }
            }));
    }
    eng::Ref<PublicityWindow> self(this);
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(kParticleDelay, [self] {
            if (PublicityWindow* w = self.Get(); w && w->particle) w->particle->Play();
        });
    // Drawn before the wheels start, because both targets come from it: 23 gives 2 and 3. A failed
    // draw gives 0, and the wheels still spin, to 00.
    const int n = PublicityBubbleDataHandler::Instance().GetRandomGuestNumThisLevel();
    drawn_ = n;
    LogUtil::Log("得到的随机出客数为:" + std::to_string(n));
    lightRunning_ = true;
    lightEffect = StartRoutine([this](int step) {
        // Step 0 only waits, so the first toggle comes after intervalTim. The routine has no end
        // of its own and runs until StopLight.
        if (step > 0 && light2) light2->SetActive(!light2->activeSelf());
        return eng::Wait::Seconds(intervalTim);
    });
    Turn(decade_, n / 10, {});
    if (!TimeMgr::instance) return;
    TimeMgr::instance->DelayDo(kUnitDelay, [self, n] {
        PublicityWindow* w = self.Get();
        if (!w) return;
        // Only the units wheel carries the closing steps. It can stop slightly before the tens:
        // with the default lists, 34 takes 9 fast steps (0.27 s) for the tens and none for the
        // units, which start 0.2 s later. The exit delay covers the difference.
        w->Turn(w->unit_, n % 10, [self] {
            PublicityWindow* window = self.Get();
            if (!window) return;
            window->StopLight();
            TimeMgr::instance->DelayDo(kExitDelay, [self] {
                if (PublicityWindow* last = self.Get()) last->ExitWindow();
            });
        });
    });
}

void PublicityWindow::Turn(PublicityWheel& wheel, int target, std::function<void()> done) {
    // Worked out once, before the first Step changes the digit that StepsTo counts from.
    auto steps = std::make_shared<std::vector<float>>(wheel.StepsTo(target));
    StartRoutine([&wheel, steps, done](int step) {
        // Reached after the last step's wait, so done runs when the final digit has had its time
        // to roll in.
        if (step >= static_cast<int>(steps->size())) {
            if (done) done();
            return eng::Wait::Done();
        }
        const float v = (*steps)[static_cast<size_t>(step)];
        wheel.Step(v);
        return eng::Wait::Seconds(v);
    });
}

void PublicityWindow::StopLight() {
    if (!lightRunning_) return;
    lightRunning_ = false;
    StopRoutine(lightEffect);
}

void PublicityWindow::ExitWindow() {
    if (exited_) return;
    // Set before Close, so that the OnDestroy that follows does not call AppearGuest a second
    // time.
    exited_ = true;
    auto& data = PublicityBubbleDataHandler::Instance();
    data.AppearGuest();
    if (data.CanStartEvent())
        BubbleEventServices::Get().SetBubbleOutView(IBubbleEventServices::PublicityBubble, true, false);
    Close();
}

void PublicityWindow::OnDestroy() {
    // The bubbles are spent: a window gone early still brings the event's guests.
    if (!exited_) {
        exited_ = true;
        auto& data = PublicityBubbleDataHandler::Instance();
        // Before the click there is no draw yet. After it the drawn number still waits in the
        // handler, and a new draw would differ from what the wheels were turning to.
        if (!spun_) data.GetRandomGuestNumThisLevel();
        data.AppearGuest();
    }
    WindowBase::OnDestroy();
}

}  // namespace game
