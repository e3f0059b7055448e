#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localisation/LocalizationText.h"
#include "game/core/util/SceneInstance.h"

namespace game {

// The small popup the praise bar opens to explain the park's profit rate: the praise part, the ad boost and the
// total, coloured by the praise stars. Its panel grows in 0.15 s and shrinks away when the mask behind it is tapped.
class ProfitDialog : public SceneInstance<ProfitDialog> {
public:
    static constexpr float kScaleTime = 0.15f;

    eng::Ref<LocalizationText> praiseProfitNameText;
    eng::Ref<eng::Text> praiseProfitValueText;
    eng::Ref<eng::Text> residentAdProfitText;
    eng::Ref<eng::Text> totalProfitValueText;
    eng::Ref<eng::Button> closeMaskButton;
    eng::Ref<eng::Transform> bottomImgObj;
    eng::Ref<eng::Image> arrowImg;
    eng::Color highProfitColor{0.42f, 0.66f, 0.35f};
    eng::Color middleProfitColor{0.86f, 0.6f, 0.2f};
    eng::Color lowProfitColor{0.85f, 0.3f, 0.25f};

    template <class V>
    void Reflect(V& v) {
        v("praiseProfitNameText", praiseProfitNameText);
        v("praiseProfitValueText", praiseProfitValueText);
        v("residentAdProfitText", residentAdProfitText);
        v("totalProfitValueText", totalProfitValueText);
        v("closeMaskButton", closeMaskButton);
        v("bottomImgObj", bottomImgObj);
        v("arrowImg", arrowImg);
        v("highProfitColor", highProfitColor);
        v("middleProfitColor", middleProfitColor);
        v("lowProfitColor", lowProfitColor);
    }

    // Keeps the texts' templates as the popup was made.
    void Awake() override;
    void OnDestroy() override;
    void Init();
    void UpdateShow(float lastPraiseNum, float nowPraiseNum);
    void TryKillTw();
    void OnCloseMaskButton();

    // A float as the general format shows it: at most 7 significant digits, no trailing zeros.
    static std::string GeneralFloat(float value);

private:
    void Fill(eng::Text* text, const std::string& templ, const std::string& value);

    std::shared_ptr<eng::Tween> tw;
    std::string praiseTemplate_;
    std::string residentTemplate_;
    std::string totalTemplate_;
};

}  // namespace game
