#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"
#include "game/features/events/hotsell/HotSellPageAnim2.h"

namespace game {

class HotSellPage;

// The progress view: a bar running down over the hot sell while the profit is counted up digit by digit.
class HotSellPage2 : public eng::Component {
public:
    eng::Ref<eng::Image> progressBar;
    // Single-digit texts; the last one is the units digit.
    std::vector<eng::Ref<eng::Text>> numTextGroup;
    eng::Ref<eng::GameObject> coinImgGo;
    eng::Ref<HotSellPageAnim2> hotSellPageAnim2;
    eng::Ref<eng::ParticleSystem> progressVfx;
    BigNumber totalProgit;
    double startValue = 0;
    std::function<void()> complete;

    template <class V>
    void Reflect(V& v) {
        v("progressBar", progressBar);
        v("numTextGroup", numTextGroup);
        v("coinImgGo", coinImgGo);
        v("hotSellPageAnim2", hotSellPageAnim2);
        v("progressVfx", progressVfx);
    }

    void Init(float duration, const BigNumber& totalProfit, std::function<void()> completeAction, HotSellPage& page);
    eng::Vector2 GetFlyCoinLocalPos() const { return _profitTextLocalPosInGameUI; }
    // The counter's texts for a value: its digits from the last text backwards, or its short form when it has
    // more digits than there are texts; texts in front keep what they showed.
    // The completion, if it has not run yet.
    void RunCompleteOnce();
    static void ShowCount(const std::vector<eng::Ref<eng::Text>>& texts, double value);

private:
    void OnBarEnd();

    std::shared_ptr<eng::Tween> _coinChangeTweener;
    std::shared_ptr<eng::Tween> _barTweener;
    eng::Vector2 _profitTextLocalPosInGameUI;
    eng::Ref<HotSellPage> _hotSellPage;
};

}  // namespace game
