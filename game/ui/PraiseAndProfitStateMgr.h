#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Template.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneInstance.h"
#include "game/ui/TransitionQueueData.h"

namespace game {

// The praise bar: three equal stages, one per star band of the praise table, and the band's profit and name.
// Rises wait for their flying star to land and play in landing order; a fall shows at once unless a rise is still
// waiting or playing, then the latest fall is held until the rises are done.
class PraiseAndProfitStateMgr : public SceneInstance<PraiseAndProfitStateMgr> {
public:
    using Action = std::function<void()>;
    static constexpr float kFillTime = 0.5f;
    static constexpr float kStageRisePause = 0.7f;

    eng::Ref<eng::Image> starImage;
    eng::Ref<eng::Image> starWhiteImg;
    eng::Ref<eng::Image> progressBarImage;
    eng::Ref<eng::Image> progressBarImage1;
    eng::Ref<eng::Image> proEffectImg;
    eng::Ref<eng::Text> stateText;
    eng::Ref<eng::Text> stateText1;
    eng::Ref<eng::Button> openProfitDialogButton;
    std::shared_ptr<eng::Template> profitDialog;
    eng::Color textStage1Color{0.85f, 0.3f, 0.25f};
    eng::Color textStage2Color{0.86f, 0.6f, 0.2f};
    eng::Color textStage3Color{0.42f, 0.66f, 0.35f};
    std::shared_ptr<eng::Sprite> progressBarImageStage1;
    std::shared_ptr<eng::Sprite> progressBarImageStage2;
    std::shared_ptr<eng::Sprite> progressBarImageStage3;
    eng::Color proColorRed{1, 0.3f, 0.3f};
    eng::Color proColorYellow{1, 0.85f, 0.3f};
    eng::Color proColorGreen{0.4f, 1, 0.4f};

    template <class V>
    void Reflect(V& v) {
        v("starImage", starImage);
        v("starWhiteImg", starWhiteImg);
        v("progressBarImage", progressBarImage);
        v("progressBarImage1", progressBarImage1);
        v("proEffectImg", proEffectImg);
        v("stateText", stateText);
        v("stateText1", stateText1);
        v("openProfitDialogButton", openProfitDialogButton);
        v("profitDialog", profitDialog);
        v("textStage1Color", textStage1Color);
        v("textStage2Color", textStage2Color);
        v("textStage3Color", textStage3Color);
        v("progressBarImageStage1", progressBarImageStage1);
        v("progressBarImageStage2", progressBarImageStage2);
        v("progressBarImageStage3", progressBarImageStage3);
        v("proColorRed", proColorRed);
        v("proColorYellow", proColorYellow);
        v("proColorGreen", proColorGreen);
    }

    void Init();
    void OnDestroy() override;

    void UpdatePraiseValue(float lastPraiseValue, float nowPraiseValue);
    // A flying star landed: the oldest waiting rise plays.
    void GetQueueDataPlayEffect();
    void ShowPraiseValueRiseEffect(bool isShowWindow, eng::Vector3 startPosition);
    void ShowEffect(eng::Vector3 starStartPosition);
    void UpdateProfitValue();
    eng::Button* GetButton() const;
    void OnOpenProfitDialogButton();

    // The bar's fill for a praise value: a third per stage, linear inside it.
    static float TransformPraiseToContinuous(float praiseValue);
    // "{profit}% {name}" of the band of a praise value.
    static std::string StateStrOf(float praiseValue);

    int UpState() const { return isUpState; }
    size_t QueuedRises() const { return effectQueue.size(); }
    bool IsMaxLevelEffectRunning() const { return maxLevelEffect != nullptr; }

private:
    struct Stage {
        eng::Color color;
        std::shared_ptr<eng::Sprite> sprite;
    };
    Stage StageOf(int starNum) const;
    void OnLanguageChange();
    void ShowTransition(const TransitionQueueData& data, bool isRise);
    void ChangePraiseBarValue(bool isPlayAni, bool isRise = false);
    void ChangePraiseState();
    void EndChangeStar();
    void EndRise();
    void UpgradeLevelProBarColor(bool isMustChange, Action complete = nullptr);
    void DownLevelProBarColor(float target);
    void OnChangeTxtToTween(eng::Color tarColor);
    void OnChangeSpriteToUpTween(const std::shared_ptr<eng::Sprite>& sprite);
    void OnChangeSpriteToDownTween(const std::shared_ptr<eng::Sprite>& sprite, float target);
    void SetImageFade(eng::Image* img, float num);
    void TweenFill(float to, Action complete);
    void OnMaxLevelEffect();
    void TryKillMaxLevelEffect();
    void ShowEffectWithWindow();
    void PlayStarFlashing();
    float Fill() const;
    TransitionQueueData Shown() const;

    std::map<const eng::Sprite*, eng::Color> proEffectColors;
    float _lastPraiseValue = 0;
    float _nowPraiseValue = 0;
    int _lastStarNum = 0;
    int _nowStarNum = 0;
    std::string _stateStr;
    std::string _profitValueStr;
    int _lastStarNum_real = 0;
    int _nowStarNum_real = 0;
    int isUpState = 0;
    std::deque<TransitionQueueData> effectQueue;
    TransitionQueueData endDownStarData;
    int _effectId = 1;
    std::shared_ptr<eng::Tween> maxLevelEffect;
    std::shared_ptr<eng::Tween> tw;
};

}  // namespace game
