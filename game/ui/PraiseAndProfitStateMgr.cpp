/*
 * Turns praise changes into animations of a three-stage bar with a state text, a glow and a flying
 * star. The data side announces a change through UpdatePraiseValue. A rise is queued until
 * GetQueueDataPlayEffect takes it, while a fall is drawn directly or held. Both kinds of delayed
 * change go through ShowTransition, which loads the shown fields and then starts the text effect
 * and the fill. The "_real" star numbers follow the data at once, whereas the plain ones follow
 * what the bar displays and may lag behind. EndRise must run once for each played rise, because
 * its counter decides when a held fall may start.
 */
#include "game/ui/PraiseAndProfitStateMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/config/PraiseValueConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/ui/GameUI.h"
#include "game/ui/IMainPageEffects.h"
#include "game/ui/ProfitDialog.h"
#include "game/ui/windows/CongratulateGainPraiseWindow.h"

namespace game {
namespace {

constexpr int kStages = 3;
// A fill this close to 1 counts as full, since adding float thirds need not give exactly 1.
constexpr float kFullFill = 0.999f;

// The whole profit percentage of a band followed by "%".
std::string ProfitStr(const PraiseValueConfig* band) {
    // The cast drops the fraction, so 12.9 gives "12%"; a missing band gives "0%".
    return std::to_string(band ? static_cast<int>(band->profitPercent) : 0) + "%";
}

std::string NameOf(const PraiseValueConfig* band) { return band ? LocalizationMgr::GetText(band->name) : ""; }

}  // namespace

// With band minimums 0, 40 and 70, a praise of 55 skips the first stage and lands in the second:
// 1/3 + 15 * (1/3) / 30 = 0.5. A value outside all stages gives 0.
float PraiseAndProfitStateMgr::TransformPraiseToContinuous(float p) {
    const auto& bands = PraiseValueConfigMgr::Instance().GetAllPraiseValueConfigs();
    const float third = 1.0f / 3.0f;
    const int stages = std::min<int>(kStages, static_cast<int>(bands.size()));
    for (int i = 0; i < stages; ++i) {
        const float c = static_cast<float>(bands[i].rangeMin);
        // A stage ends where the next band begins, and the last one used ends at 100. With only
        // two bands the second stage therefore runs to 100 but fills the bar just to 2/3.
        const float b = i + 1 < stages && i < kStages - 1 ? static_cast<float>(bands[i + 1].rangeMin) : 100.0f;
        // Both ends are inclusive, so a value on a border is taken by the lower stage. Its top
        // equals the next stage's bottom, which keeps the fill free of jumps.
        if (p < c || p > b) continue;
        const float lower = static_cast<float>(i) / 3.0f;
        // A band of zero width would divide by zero, so it gives the start of its stage.
        return b > c ? lower + (p - c) * third / (b - c) : lower;
    }
    return 0;
}

std::string PraiseAndProfitStateMgr::StateStrOf(float praiseValue) {
    // The name is looked up in the language of the moment and frozen into the string, which is why
    // OnLanguageChange has to rebuild stored strings.
    const PraiseValueConfig* band = PraiseValueConfigMgr::Instance().GetConfigByPraiseValue(praiseValue);
    return ProfitStr(band) + " " + NameOf(band);
}

void PraiseAndProfitStateMgr::Init() {
    if (PraiseValueConfigMgr::Instance().GetAllPraiseValueConfigs().size() < kStages)
        eng::Log::Error("praise bar: the praise table has fewer than three bands; the missing stages stay empty");
    // The glow colours are keyed by sprite address, so OnChangeSpriteToUpTween can find the colour
    // from the sprite it is given. The sprite fields must be set before this point.
    proEffectColors[progressBarImageStage1.get()] = proColorRed;
    proEffectColors[progressBarImageStage2.get()] = proColorYellow;
    proEffectColors[progressBarImageStage3.get()] = proColorGreen;
    auto& praise = PraiseDataHandler::Instance();
    // Last and now start out equal, for praise and for stars, so the first ChangePraiseState sees
    // no stage change and plays no effect.
    _lastPraiseValue = _nowPraiseValue = praise.GetPraiseValue();
    _lastStarNum = _nowStarNum = _lastStarNum_real = _nowStarNum_real = praise.GetStar();
    _stateStr = StateStrOf(_nowPraiseValue);
    // The state string must be ready by now, because the unanimated path writes it straight into
    // the text.
    ChangePraiseBarValue(false);
    ChangePraiseState();
    auto& events = EventMgr::Instance();
    events.praiseChange.AddListener(
        eng::Delegate<float, float>::Method(this, &PraiseAndProfitStateMgr::UpdatePraiseValue));
    if (openProfitDialogButton)
        openProfitDialogButton->onClick.AddListener(
            eng::Delegate<>::Method(this, &PraiseAndProfitStateMgr::OnOpenProfitDialogButton));
    events.residentAdPlaySuccess.AddListener(
        eng::Delegate<>::Method(this, &PraiseAndProfitStateMgr::UpdateProfitValue));
    LocalizationMgr::Instance().languageChange.AddListener(
        PlainEvent::Listener::Method(this, &PraiseAndProfitStateMgr::OnLanguageChange));
}

void PraiseAndProfitStateMgr::OnDestroy() {
    // The event objects are shared and can outlive the bar, so a listener left behind would call
    // into a destroyed object. Each delegate is built from the same object and method as in Init
    // so that it matches the one added there.
    auto& events = EventMgr::Instance();
    events.praiseChange.RemoveListener(
        eng::Delegate<float, float>::Method(this, &PraiseAndProfitStateMgr::UpdatePraiseValue));
    events.residentAdPlaySuccess.RemoveListener(
        eng::Delegate<>::Method(this, &PraiseAndProfitStateMgr::UpdateProfitValue));
    LocalizationMgr::Instance().languageChange.RemoveListener(
        PlainEvent::Listener::Method(this, &PraiseAndProfitStateMgr::OnLanguageChange));
    SceneInstance<PraiseAndProfitStateMgr>::OnDestroy();
}

TransitionQueueData PraiseAndProfitStateMgr::Shown() const {
    // The star numbers go in with the new one before the old one, the reverse of the praise
    // values. The rise queued in UpdatePraiseValue uses the same order.
    return {_lastPraiseValue, _nowPraiseValue, _nowStarNum, _lastStarNum, _stateStr};
}

// Example: a rise is queued and the counter becomes 1, then a fall arrives and is held. When the
// star lands the rise plays, EndRise brings the counter to 0, and the held fall plays last.
void PraiseAndProfitStateMgr::UpdatePraiseValue(float last, float now) {
    _lastStarNum_real = _nowStarNum_real;
    _nowStarNum_real = PraiseDataHandler::Instance().GetStar();
    // An unchanged value is not a rise; it takes the path of a fall.
    if (last < now) {
        // Counts rises that are queued or playing, not only those in the queue, so a fall stays
        // held until the animation of the last one ends.
        ++isUpState;
        // The old star number is the one on display at this moment, not the previous real one, so
        // the stage change is measured from what the player sees.
        effectQueue.push_back({last, now, _nowStarNum_real, _nowStarNum, StateStrOf(now)});
        // A fall held before this rise is older than what the rise will show.
        endDownStarData = {};
        return;
    }
    _lastPraiseValue = last;
    _nowPraiseValue = now;
    _lastStarNum = _lastStarNum_real;
    _nowStarNum = _nowStarNum_real;
    _stateStr = StateStrOf(now);
    if (isUpState <= 0) {
        ChangePraiseState();
        ChangePraiseBarValue(true);
    } else {
        // A newer fall overwrites the held one, so several falls during a rise end in a single
        // animation to the latest value.
        endDownStarData = Shown();
    }
}

void PraiseAndProfitStateMgr::ShowTransition(const TransitionQueueData& data, bool isRise) {
    // The fields are loaded first because both calls below read them instead of taking the data as
    // arguments.
    _lastPraiseValue = data._lastPraiseValue;
    _nowPraiseValue = data._nowPraiseValue;
    _lastStarNum = data._lastStarNum;
    _nowStarNum = data._nowStarNum;
    _stateStr = data.stateStr;
    ChangePraiseState();
    ChangePraiseBarValue(true, isRise);
}

// The state text holds the band's name: the shown text and every change still waiting are written again.
void PraiseAndProfitStateMgr::OnLanguageChange() {
    _stateStr = StateStrOf(_nowPraiseValue);
    for (TransitionQueueData& waiting : effectQueue) waiting.stateStr = StateStrOf(waiting._nowPraiseValue);
    // An empty string marks that no fall is held. Filling it here would make EndChangeStar play a
    // fall that never happened.
    if (!endDownStarData.stateStr.empty()) endDownStarData.stateStr = StateStrOf(endDownStarData._nowPraiseValue);
    // Both texts are rewritten since a cross-fade may be under way with each of them partly
    // visible.
    if (stateText) stateText->SetText(_stateStr);
    if (stateText1) stateText1->SetText(_stateStr);
}

void PraiseAndProfitStateMgr::GetQueueDataPlayEffect() {
    // A star that lands with nothing queued changes nothing.
    if (effectQueue.empty()) return;
    // Copied, not referenced, because pop_front destroys the element.
    const TransitionQueueData data = effectQueue.front();
    effectQueue.pop_front();
    ShowTransition(data, true);
}

void PraiseAndProfitStateMgr::EndChangeStar() {
    if (isUpState > 0 || endDownStarData.stateStr.empty()) return;
    eng::Log::Info("增加好感度后存在 好感度降低 已执行");
    // The slot is emptied before playing so that the same fall cannot be played twice. It is shown
    // with isRise false, as it was never counted in isUpState.
    const TransitionQueueData held = endDownStarData;
    endDownStarData = {};
    ShowTransition(held, false);
}

// A played rise is over: it no longer holds back falls.
void PraiseAndProfitStateMgr::EndRise() {
    // Clamped at zero so that an extra call cannot push the counter negative and let a later rise
    // go uncounted.
    isUpState = std::max(0, isUpState - 1);
    EndChangeStar();
}

void PraiseAndProfitStateMgr::ChangePraiseState() {
    // Compares stars, not praise, so a change within one stage shows no text.
    if (_lastStarNum < _nowStarNum) {
        eng::Log::Info("bf:播放阶段提升效果");
        IMainPageEffects::Get().PlayShowTextEffect(transform().position(),
                                                  LocalizationMgr::GetText("UI_PraiseBar_StageUp"));
    } else if (_nowStarNum < _lastStarNum) {
        eng::Log::Info("bf:播放阶段下降效果");
        IMainPageEffects::Get().PlayShowTextEffect(transform().position(),
                                                  LocalizationMgr::GetText("UI_PraiseBar_StageDown"));
    }
}

float PraiseAndProfitStateMgr::Fill() const { return progressBarImage ? progressBarImage->fillAmount : 0; }

void PraiseAndProfitStateMgr::TweenFill(float to, Action complete) {
    // The previous fill is stopped first; two tweens would otherwise write the same fillAmount.
    if (tw) tw->Kill();
    tw = nullptr;
    if (!progressBarImage) {
        // Without an image the chain still goes on, so a rise reaches EndRise and does not block
        // falls.
        if (complete) complete();
        return;
    }
    tw = eng::UiTweens::Fill(*progressBarImage, to, kFillTime);
    tw->OnComplete(std::move(complete));
}

// Three paths: set everything at once, rise into a higher stage in two fills with a colour change
// between them, or run one fill for a fall or a change within the stage.
void PraiseAndProfitStateMgr::ChangePraiseBarValue(bool isPlayAni, bool isRise) {
    const float to = TransformPraiseToContinuous(_nowPraiseValue);
    // Stopped before any new animation, so the endless glow does not carry on over a bar that is
    // leaving full.
    if (to < kFullFill) TryKillMaxLevelEffect();
    // The callbacks run later, when the bar may be gone, so they hold this reference and check it
    // instead of using a raw this.
    eng::Ref<PraiseAndProfitStateMgr> self(this);
    if (!isPlayAni) {
        if (progressBarImage) progressBarImage->fillAmount = to;
        UpgradeLevelProBarColor(true);
        eng::Log::Info("开局好感度" + std::to_string(to));
        if (to >= kFullFill) OnMaxLevelEffect();
        return;
    }
    if (_lastStarNum < _nowStarNum) {
        // Going from one star to two with a target of 0.5, the bar first fills to 1/3, switches
        // colour, pauses, then fills on to 0.5. A full target goes to 1 in the first fill.
        const float stageStart = to >= kFullFill ? 1.0f : static_cast<float>(_nowStarNum - 1) / 3.0f;
        TweenFill(stageStart, [self, to] {
            PraiseAndProfitStateMgr* bar = self.Get();
            if (!bar) return;
            bar->UpgradeLevelProBarColor(false, [self, to] {
                if (PraiseAndProfitStateMgr* b = self.Get())
                    b->TweenFill(to, [self, to] {
                        PraiseAndProfitStateMgr* done = self.Get();
                        if (!done) return;
                        // The glow comes before EndRise, since EndRise may start a held fall, and
                        // that fall must find the glow running to stop it.
                        if (to >= kFullFill) done->OnMaxLevelEffect();
                        done->EndRise();
                    });
            });
        });
        return;
    }
    // Only a lost stage swaps text and sprite here; within the same stage the fill alone moves.
    if (_nowStarNum < _lastStarNum) DownLevelProBarColor(to);
    TweenFill(to, [self, to, isRise] {
        PraiseAndProfitStateMgr* bar = self.Get();
        if (!bar) return;
        if (to >= kFullFill) bar->OnMaxLevelEffect();
        // Just the queued rises count down; a fall was not counted.
        if (isRise) bar->EndRise();
    });
}

PraiseAndProfitStateMgr::Stage PraiseAndProfitStateMgr::StageOf(int starNum) const {
    // Zero stars share the first stage with one star, and anything above two uses the third.
    if (starNum < 2) return {textStage1Color, progressBarImageStage1};
    if (starNum == 2) return {textStage2Color, progressBarImageStage2};
    return {textStage3Color, progressBarImageStage3};
}

void PraiseAndProfitStateMgr::UpgradeLevelProBarColor(bool isMustChange, Action complete) {
    const Stage stage = StageOf(_nowStarNum);
    // The immediate form leaves complete uncalled; callers that need to continue must use the
    // animated form.
    if (isMustChange) {
        if (stateText) {
            stateText->SetText(_stateStr);
            stateText->color = stage.color;
        }
        if (progressBarImage) progressBarImage->sprite = stage.sprite;
        return;
    }
    OnChangeTxtToTween(stage.color);
    OnChangeSpriteToUpTween(stage.sprite);
    // The 0.7 s pause outlasts the 0.45 s text fade and the 0.3 s sprite fade, so the second fill
    // starts on the new look.
    if (complete && TimeMgr::instance) TimeMgr::instance->DelayDo(kStageRisePause, std::move(complete));
}

void PraiseAndProfitStateMgr::DownLevelProBarColor(float target) {
    const Stage stage = StageOf(_nowStarNum);
    OnChangeTxtToTween(stage.color);
    OnChangeSpriteToDownTween(stage.sprite, target);
}

// Cross-fades through a second text: stateText1 fades in with the new words while stateText fades
// out, then stateText takes over the words and colour and stateText1 is hidden for the next use.
void PraiseAndProfitStateMgr::OnChangeTxtToTween(eng::Color tarColor) {
    if (!stateText || !stateText1) return;
    stateText1->SetText(_stateStr);
    stateText1->color = tarColor;
    stateText1->color.a = 0;
    eng::Ref<PraiseAndProfitStateMgr> self(this);
    eng::UiTweens::Fade(*stateText1, 1, 0.45f)->SetEase(eng::Ease::InOutSine);
    eng::UiTweens::Fade(*stateText, 0, 0.45f)->SetEase(eng::Ease::InOutSine).OnComplete([self, tarColor] {
        if (!self || !TimeMgr::instance) return;
        TimeMgr::instance->NextFrameDo([self, tarColor] {
            PraiseAndProfitStateMgr* bar = self.Get();
            if (!bar || !bar->stateText || !bar->stateText1) return;
            bar->stateText->color = tarColor;
            // The string is read at the swap, not captured at the start, so a language change
            // during the fade is kept.
            bar->stateText->SetText(bar->_stateStr);
            bar->stateText1->color.a = 0;
        });
    });
}

void PraiseAndProfitStateMgr::OnChangeSpriteToUpTween(const std::shared_ptr<eng::Sprite>& sprite) {
    if (!progressBarImage || !progressBarImage1) return;
    // The second image starts at the same fill, so the new sprite fades in exactly over the old
    // one.
    progressBarImage1->fillAmount = progressBarImage->fillAmount;
    progressBarImage1->sprite = sprite;
    if (proEffectImg) {
        proEffectImg->fillAmount = progressBarImage->fillAmount;
        const auto found = proEffectColors.find(sprite.get());
        // A sprite without an entry falls back to the green glow.
        eng::Color glow = found != proEffectColors.end() ? found->second : proColorGreen;
        glow.a = 0;
        proEffectImg->color = glow;
        auto seq = eng::Tweens::NewSequence();
        // The glow rises to 0.4 in 0.3 s and then fades out in 0.4 s, one after the other.
        seq->Append(eng::UiTweens::Fade(*proEffectImg, 0.4f, 0.3f)->SetEase(eng::Ease::InOutSine).shared_from_this());
        seq->Append(eng::UiTweens::Fade(*proEffectImg, 0, 0.4f)->shared_from_this());
    }
    eng::Ref<PraiseAndProfitStateMgr> self(this);
    eng::UiTweens::Fade(*progressBarImage, 0, 0.3f)->SetEase(eng::Ease::InOutSine);
    eng::UiTweens::Fade(*progressBarImage1, 1, 0.3f)->SetEase(eng::Ease::InOutSine).OnComplete([self, sprite] {
        PraiseAndProfitStateMgr* bar = self.Get();
        if (!bar || !bar->progressBarImage || !bar->progressBarImage1) return;
        // The main image takes the new sprite and full opacity as the second is hidden. Later
        // fills and fades assume this resting state.
        bar->progressBarImage->sprite = sprite;
        bar->SetImageFade(bar->progressBarImage.Get(), 1);
        bar->SetImageFade(bar->progressBarImage1.Get(), 0);
    });
}

void PraiseAndProfitStateMgr::OnChangeSpriteToDownTween(const std::shared_ptr<eng::Sprite>& sprite, float target) {
    if (!progressBarImage || !progressBarImage1) return;
    progressBarImage1->sprite = sprite;
    progressBarImage1->fillAmount = progressBarImage->fillAmount;
    // The second image shrinks with its own tween, because TweenFill moves only the main one. Both
    // take kFillTime, so they agree when they are swapped.
    eng::UiTweens::Fill(*progressBarImage1, target, kFillTime);
    eng::UiTweens::Fade(*progressBarImage, 0, 0.3f)->SetEase(eng::Ease::InOutSine);
    eng::Ref<PraiseAndProfitStateMgr> self(this);
    eng::UiTweens::Fade(*progressBarImage1, 1, 0.3f)->SetEase(eng::Ease::InOutSine);
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(kFillTime, [self, sprite] {
            PraiseAndProfitStateMgr* bar = self.Get();
            if (!bar || !bar->progressBarImage || !bar->progressBarImage1) return;
            bar->progressBarImage->sprite = sprite;
            bar->SetImageFade(bar->progressBarImage.Get(), 1);
            bar->SetImageFade(bar->progressBarImage1.Get(), 0);
        });
}

void PraiseAndProfitStateMgr::SetImageFade(eng::Image* img, float num) {
    if (img) img->color.a = num;
}

void PraiseAndProfitStateMgr::OnMaxLevelEffect() {
    // The stored tween doubles as the running flag, so reaching full again does not stack a second
    // glow.
    if (!proEffectImg || maxLevelEffect) return;
    proEffectImg->fillAmount = 1;
    eng::Color green = proColorGreen;
    green.a = 0;
    proEffectImg->color = green;
    maxLevelEffect = eng::UiTweens::Fade(*proEffectImg, 0.25f, 1);
    // Loops without end, 1 s up to 0.25 and 1 s back, until TryKillMaxLevelEffect stops it.
    maxLevelEffect->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
}

void PraiseAndProfitStateMgr::TryKillMaxLevelEffect() {
    if (!maxLevelEffect) return;
    maxLevelEffect->Kill();
    // Cleared so the glow can start again later. The kill can leave the image half lit, hence the
    // fade to 0 after it.
    maxLevelEffect = nullptr;
    if (proEffectImg) eng::UiTweens::Fade(*proEffectImg, 0, 0.25f)->SetEase(eng::Ease::InOutSine);
}

void PraiseAndProfitStateMgr::ShowPraiseValueRiseEffect(bool isShowWindow, eng::Vector3 startPosition) {
    // The rise just queued is what the star brings.
    const bool hasRise = !effectQueue.empty();
    // The newest queued rise is at the back. With an empty queue the values on display are used.
    const float last = hasRise ? effectQueue.back()._lastPraiseValue : _lastPraiseValue;
    const float now = hasRise ? effectQueue.back()._nowPraiseValue : _nowPraiseValue;
    const bool reachesFull = last < 99.99f && std::fabs(now - 100) < 0.01f;
    // Effect 2 marks a gained star or the step to full: 95 to 100 within the same star qualifies,
    // 80 to 90 does not. The real stars are compared, as the shown ones still lag behind the
    // queued rise.
    _effectId = _nowStarNum_real > _lastStarNum_real || (_nowStarNum_real == _lastStarNum_real && reachesFull) ? 2 : 1;
    // The window route ignores startPosition and plays no rise itself; the change stays queued
    // until GetQueueDataPlayEffect is called.
    if (isShowWindow) {
        ShowEffectWithWindow();
        return;
    }
    ShowEffect(startPosition);
}

void PraiseAndProfitStateMgr::ShowEffectWithWindow() {
    if (!WindowMgr::instance) return;
    // Read before the window is requested and captured by value, so the window gets the amount as
    // it was at this moment.
    const float added = PraiseDataHandler::Instance().GetMailBoxPraiseValue();
    WindowMgr::instance->ShowAsync<CongratulateGainPraiseWindow>(
        WindowPrefabKeyEnum::congratulateGainPraiseWindow, [added](CongratulateGainPraiseWindow* window) {
            if (window) window->Init(added);
        });
}

void PraiseAndProfitStateMgr::ShowEffect(eng::Vector3 starStartPosition) {
    if (!starImage || !GameUI::instance) {
        // With no target to fly to, the rise plays directly, so it does not stay in the queue and
        // hold back falls.
        GetQueueDataPlayEffect();
        return;
    }
    // The flight target is converted into the local space of GameUI, while the start position is
    // passed on as given.
    const eng::Vector2 local = GameUI::instance->WorldToLocalPos(starImage->transform().position());
    const eng::Vector3 target{local.x, local.y, 0};
    eng::Ref<PraiseAndProfitStateMgr> self(this);
    auto& effects = IMainPageEffects::Get();
    bool flying = false;
    if (_effectId == 2) {
        flying = effects.PlayGetPraiseStarEffect2(starStartPosition, target, [self] {
            if (PraiseAndProfitStateMgr* bar = self.Get()) bar->GetQueueDataPlayEffect();
        });
    } else if (_effectId == 1) {
        flying = effects.PlayGetPraiseStarEffect1(starStartPosition, target, [self] {
            if (PraiseAndProfitStateMgr* bar = self.Get()) {
                bar->GetQueueDataPlayEffect();
                // The flash belongs to the plain star; effect 2 starts only the bar.
                bar->PlayStarFlashing();
            }
        });
    }
    // A star that cannot fly lands at once.
    if (!flying) GetQueueDataPlayEffect();
}

void PraiseAndProfitStateMgr::PlayStarFlashing() {
    if (!starWhiteImg) return;
    auto seq = eng::Tweens::NewSequence();
    // A half-opaque flash, 0.23 s in and 0.27 s out, played in sequence.
    seq->Append(eng::UiTweens::Fade(*starWhiteImg, 0.5f, 0.23f)->SetEase(eng::Ease::InOutSine).shared_from_this());
    seq->Append(eng::UiTweens::Fade(*starWhiteImg, 0, 0.27f)->SetEase(eng::Ease::InOutSine).shared_from_this());
}

void PraiseAndProfitStateMgr::UpdateProfitValue() {
    // Uses the praise on display, so the text does not run ahead of a rise whose star is still
    // flying. Only the words change; colour and fill stay.
    const PraiseValueConfig* band = PraiseValueConfigMgr::Instance().GetConfigByPraiseValue(_nowPraiseValue);
    _profitValueStr = ProfitStr(band);
    _stateStr = _profitValueStr + " " + NameOf(band);
    if (stateText) stateText->SetText(_stateStr);
}

eng::Button* PraiseAndProfitStateMgr::GetButton() const { return gameObject().GetComponentInChildren<eng::Button>(); }

void PraiseAndProfitStateMgr::OnOpenProfitDialogButton() {
    if (!profitDialog || !GameUI::instance) {
        eng::Log::Error("praise bar: no profit popup template");
        return;
    }
    // The popup is placed under GameUI, not under the bar. Init runs only if the template yields
    // an object with a ProfitDialog on it.
    eng::GameObject* popup = eng::TemplateInstantiator::Instantiate(*profitDialog, &GameUI::instance->transform());
    if (ProfitDialog* dialog = popup ? popup->GetComponent<ProfitDialog>() : nullptr) dialog->Init();
}

}  // namespace game
