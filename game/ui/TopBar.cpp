/*
 * Shows the owned coins and experience as running counters and the park rating as a badge. Change
 * events lead to Count, which tweens from the last amount to the new one and writes each step to
 * the text and to an optional mirror callback. The rating side reads the evaluation record afresh
 * on each call, sets name, bubble and badge image, and picks the window that a tap opens. Init
 * must run once to subscribe, and OnDestroy removes the two global subscriptions.
 */
#include "game/ui/TopBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationText.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/ui/IMainPageEffects.h"
#include "game/ui/upgrade/EvaluationSystemMaxLevelWindow.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"

namespace game {

void TopBar::Init() {
    UpdateCoinValue();
    UpdateExpValue();
    if (TimeMgr::instance)
        TimeMgr::instance->NextFrameDo([self = eng::Ref<TopBar>(this)] {
            if (TopBar* bar = self.Get()) bar->SetEvaluationLevel(false);
        });
    auto& events = EventMgr::Instance();
    events.coinChange.AddListener(eng::Delegate<>::Method(this, &TopBar::UpdateCoinValue));
    events.expChange.AddListener(eng::Delegate<>::Method(this, &TopBar::UpdateExpValue));
    if (evaluationMessageBarBtn)
        evaluationMessageBarBtn->onClick.AddListener(eng::Delegate<>::Method(this, &TopBar::OnOpenEvaluationWindow));
}

void TopBar::OnDestroy() {
    auto& events = EventMgr::Instance();
    events.coinChange.RemoveListener(eng::Delegate<>::Method(this, &TopBar::UpdateCoinValue));
    events.expChange.RemoveListener(eng::Delegate<>::Method(this, &TopBar::UpdateExpValue));
    SceneInstance<TopBar>::OnDestroy();
}

void TopBar::UpdateCoinValue() {
    Count(coin_, coinValueText.Get(), &coinChangeEvent, ItemDataHandler::Instance().GetOwnCoin());
}

void TopBar::UpdateExpValue() {
    Count(exp_, expValueText.Get(), &expChangeEvent, ItemDataHandler::Instance().GetExpNum());
}

// The count runs in double, so the resting text is exactly the owned amount's text.
void TopBar::Count(Counter& counter, eng::Text* text, const TextChanged* mirror, const BigNumber& owned) {
    // A running count is finished first, because the next one starts from its target. If 100 to
    // 150 is under way when 180 arrives, the text jumps to 150 and counts on to 180.
    if (counter.tweener && counter.tweener->IsActive()) counter.tweener->Complete();
    const double target = owned.GetDoubleValue();
    eng::Ref<eng::Text> textRef(text);
    const double from = counter.lastChanged;
    counter.tweener = eng::Tweens::To<double>(
        [from] { return from; },
        [textRef, mirror](double value) {
            const std::string str = BigNumber(value).GetShowString();
            if (eng::Text* t = textRef.Get()) t->SetText(str);
            // The mirror is looked up at every step, so a callback set in the middle of a count
            // receives the remaining steps.
            if (*mirror) (*mirror)(str);
        },
        target, kCountDuration);
    // The step callback reads mirror, which points at a member of this bar, so the tween is tied
    // to the bar.
    counter.tweener->SetLink(*this);
    // Stores the target at once, not when the count ends; the next call starts from here.
    counter.lastChanged = target;
}

eng::Vector3 TopBar::GetCoinImgPos() const {
    if (!coinValueText) return {};
    return coinValueText->transform().position() + eng::Vector3(-1, 0, 0);
}

void TopBar::PlayCoinScaleEffect() {
    if (coinImg) IMainPageEffects::Get().PlayBreathEffect(coinImg->transform(), 1.3f);
}

void TopBar::SetEvaluationLevel(bool isUpgrade) {
    auto& rating = EvaluationSystemDataHandler::Intstance();
    const EvaluationSystemDto dto = rating.GetEvaluationSystemDto();
    ShowLevelName(dto.curLevelName);
    // The bubble shows only below the top level and when the upgrade check passes.
    SetCanUpgradeBubbleObjView(!dto.isMaxLevel && rating.CanUpgradeEvaluationSystem().result, isUpgrade);
}

// The name is bound to its key, so a language switch writes it again.
void TopBar::ShowLevelName(const std::string& key) {
    if (!evaluationLevelTxt) return;
    auto* name = evaluationLevelTxt->GetComponent<LocalizationText>();
    // Added on first use and found again afterwards, so repeated calls do not pile up components.
    if (!name) name = evaluationLevelTxt->gameObject().AddComponent<LocalizationText>();
    name->SetByKey(key);
}

void TopBar::SetCanUpgradeBubbleObjView(bool isView, bool isisUpgrade) {
    if (canUpgradeBubbleObj) canUpgradeBubbleObj->SetActive(isView);
    if (!evaluationMessageBarBtn) return;
    // During an upgrade the badge is hidden and its image left alone;
    // SetEvaluationMessageBarBtnImgToSprite later supplies the sprite and shows it again.
    if (isisUpgrade) {
        evaluationMessageBarBtn->gameObject().SetActive(false);
        return;
    }
    auto* image = evaluationMessageBarBtn->GetComponent<eng::Image>();
    const int level = EvaluationSystemDataHandler::Intstance().GetEvaluationSystemLevel();
    // The image is chosen by name from the level: level 3 asks for "No_3".
    if (image) CommonClassExtension::SetEvaluationSystemAsync(image, "No_" + std::to_string(level));
}

void TopBar::SetEvaluationMessageBarBtnImgToSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (!evaluationMessageBarBtn) return;
    if (auto* image = evaluationMessageBarBtn->GetComponent<eng::Image>()) image->sprite = std::move(sprite);
    evaluationMessageBarBtn->gameObject().SetActive(true);
}

void TopBar::OnOpenEvaluationWindow() {
    if (!WindowMgr::instance) return;
    // The window is filled from the record as it stands when the window has opened.
    auto fill = [](auto* window) {
        if (window) window->Init(EvaluationSystemDataHandler::Intstance().GetEvaluationSystemDto());
    };
    // The window type is decided at the tap, while fill reads the record again once the window is
    // there.
    if (EvaluationSystemDataHandler::Intstance().GetEvaluationSystemDto().isMaxLevel)
        WindowMgr::instance->ShowAsync<EvaluationSystemMaxLevelWindow>(
            WindowPrefabKeyEnum::evaluationSystemMaxLevelWindow, [fill](EvaluationSystemMaxLevelWindow* w) { fill(w); });
    else
        WindowMgr::instance->ShowAsync<EvaluationSystemWindow>(
            WindowPrefabKeyEnum::evaluationSystemWindow, [fill](EvaluationSystemWindow* w) { fill(w); });
}

void TopBar::ResumeStripSortingLayer() {
    // Writes fixed orders rather than remembered ones, so the strip ends at -1 and the star
    // renderers at 2 whatever they were before.
    if (stripContainerCanvas) stripContainerCanvas->sortingOrder = -1;
    for (auto& renderer : fullStarEffectRenders)
        if (renderer) renderer->sortingOrder = 2;
}

}  // namespace game
