#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneInstance.h"

namespace game {

class BigNumber;

// The main page's top bar: the coin and experience counters, which count to every new amount in 0.5 s, the coin
// position that flown coins aim at, and the park-rating badge that opens the rating windows.
class TopBar : public SceneInstance<TopBar> {
public:
    using TextChanged = std::function<void(const std::string&)>;
    static constexpr float kCountDuration = 0.5f;

    eng::Ref<eng::Canvas> stripContainerCanvas;
    eng::Ref<eng::Text> coinValueText;
    eng::Ref<eng::Text> expValueText;
    eng::Ref<eng::Image> coinImg;
    eng::Ref<eng::Button> evaluationMessageBarBtn;
    eng::Ref<eng::Text> evaluationLevelTxt;
    eng::Ref<eng::GameObject> canUpgradeBubbleObj;
    std::vector<eng::Ref<eng::SpriteRenderer>> fullStarEffectRenders;

    // Called with the counter's text at every step of its count (the upgrade window mirrors the counters).
    TextChanged coinChangeEvent;
    TextChanged expChangeEvent;

    template <class V>
    void Reflect(V& v) {
        v("stripContainerCanvas", stripContainerCanvas);
        v("coinValueText", coinValueText);
        v("expValueText", expValueText);
        v("coinImg", coinImg);
        v("evaluationMessageBarBtn", evaluationMessageBarBtn);
        v("evaluationLevelTxt", evaluationLevelTxt);
        v("canUpgradeBubbleObj", canUpgradeBubbleObj);
        v("fullStarEffectRenders", fullStarEffectRenders);
    }

    void Init();
    void OnDestroy() override;

    void UpdateCoinValue();
    void UpdateExpValue();
    // One world unit left of the coin amount.
    eng::Vector3 GetCoinImgPos() const;
    void PlayCoinScaleEffect();
    void SetEvaluationLevel(bool isUpgrade);
    void SetCanUpgradeBubbleObjView(bool isView, bool isisUpgrade);
    void SetEvaluationMessageBarBtnImgToSprite(std::shared_ptr<eng::Sprite> sprite);
    void OnOpenEvaluationWindow();
    void ResumeStripSortingLayer();

private:
    // One counter: its text, its running count and the amount it was last sent to.
    struct Counter {
        std::shared_ptr<eng::Tweener<double>> tweener;
        double lastChanged = 0;
    };
    void ShowLevelName(const std::string& key);
    void Count(Counter& counter, eng::Text* text, const TextChanged* mirror, const BigNumber& owned);

    Counter coin_;
    Counter exp_;
};

}  // namespace game
