/*
 * Runs two tweens of the same duration side by side: the bar empties from 1 to 0 while the counter
 * climbs from startValue to the profit. The bar alone decides the end: its completion runs the
 * stored callback and then closes the page. RunCompleteOnce is shared with the page's Remove, so
 * an early removal and a normal end cannot both run the callback.
 */
#include "game/features/events/hotsell/HotSellPage2.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/features/events/hotsell/HotSellPage.h"

namespace game {

void HotSellPage2::ShowCount(const std::vector<eng::Ref<eng::Text>>& texts, double value) {
    const double whole = std::trunc(value < 0 ? 0 : value);
    std::string shown = std::to_string(static_cast<long long>(whole));
    if (shown.size() > texts.size()) shown = BigNumber(whole).GetShowString();
    // Digits are matched from the right. With six texts and 1234.7, "1234" is shown: '4' goes to
    // index 5 and '1' to index 2, while indexes 0 and 1 are left alone. The smaller of both sizes
    // keeps the indexes in range.
    const size_t n = std::min(shown.size(), texts.size());
    for (size_t i = 0; i < n; ++i)
        if (eng::Text* text = texts[texts.size() - 1 - i].Get()) text->SetText(std::string(1, shown[shown.size() - 1 - i]));
}

void HotSellPage2::Init(float duration, const BigNumber& totalProfit, std::function<void()> completeAction,
                        HotSellPage& page) {
    complete = std::move(completeAction);
    _hotSellPage = eng::Ref<HotSellPage>(&page);
    gameObject().SetActive(true);
    if (hotSellPageAnim2) hotSellPageAnim2->PlayInAnim();
    if (coinImgGo) {
        // The coin's world position is converted to the page's local space; only its height is
        // kept and x is fixed at 0.
        const eng::Vector3 local = page.transform().InverseTransformPoint(coinImgGo->transform().position());
        _profitTextLocalPosInGameUI = {0, local.y};
    }
    eng::Ref<HotSellPage2> self(this);
    if (progressBar) {
        progressBar->fillAmount = 1;
        _barTweener = eng::UiTweens::Fill(*progressBar, 0, duration);
        _barTweener->OnComplete([self] {
            if (HotSellPage2* view = self.Get()) view->OnBarEnd();
        });
    } else {
        // Without a bar there is nothing to time the hot sell, so it ends inside this call and no
        // counter is started.
        OnBarEnd();
        return;
    }
    totalProgit = totalProfit;
    // Shared by the getter and the setter, which go on running after Init has returned.
    auto counted = std::make_shared<double>(startValue);
    _coinChangeTweener = eng::Tweens::To<double>(
        [counted] { return *counted; },
        [self, counted](double v) {
            *counted = v;
            if (HotSellPage2* view = self.Get()) ShowCount(view->numTextGroup, v);
        },
        totalProfit.GetDoubleValue(), duration);
    _coinChangeTweener->SetLink(gameObject());
    if (progressVfx) {
        // The bar exists here, because the branch without one has returned. With x = 0 and w = 400
        // the effect travels from 195 to -205, one bar width, in the time the bar takes to empty.
        auto& bar = static_cast<eng::RectTransform&>(progressBar->transform());
        const float w = bar.sizeDelta().x;
        const float x = bar.localPosition().x;
        eng::Transform& fx = progressVfx->transform();
        fx.SetLocalPosition({x + w / 2 - 5, fx.localPosition().y, fx.localPosition().z});
        eng::Tweens::MoveLocal(fx, {x - w / 2 - 5, fx.localPosition().y, fx.localPosition().z}, duration);
    }
}

void HotSellPage2::RunCompleteOnce() {
    // Moved out and cleared before the call, so a callback that leads back here finds nothing to
    // run.
    std::function<void()> done = std::move(complete);
    complete = nullptr;
    if (done) done();
}

void HotSellPage2::OnBarEnd() {
    RunCompleteOnce();
    if (HotSellPage* page = _hotSellPage.Get()) page->HotSellComplete();
}

}  // namespace game
