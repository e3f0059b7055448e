#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/time/IntervalTimer.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/OnceButtons.h"

namespace game {

// The boost window: the ladder of five multipliers, the current level on the bar, the time left, and the button
// that raises the level (free the very first time, otherwise after an ad). A raise closes it, shows the park's
// upgrade effect and opens it again with the bar moving to the new level.
class ResidentAdWindow : public WindowBase {
public:
    static constexpr float MULTIPLE_POINT_STATR_X = -270;
    static constexpr float MULTIPLE_POINT_DISTANCE = 135;
    static constexpr float MULTIPLE_BAR_START = 0.046f;
    static constexpr float MULTIPLE_BAR_DISTANCE = 0.227f;

    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Image> multipleValueImage;
    std::vector<eng::Ref<eng::Text>> multipleValueText;
    eng::Ref<eng::Image> multiplePointImage;
    eng::Ref<eng::Text> multiplePointText;
    eng::Ref<eng::Image> restTimeValueImage;
    eng::Ref<eng::Text> restTimeValueText;
    eng::Ref<eng::Button> adButton;
    eng::Ref<eng::Button> freeBtn;
    eng::Ref<eng::Button> adFinishedButton;
    eng::Ref<eng::Button> adMultipleTopButton;
    eng::Ref<eng::Text> adDescText;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeButton", closeButton);
        v("multipleValueImage", multipleValueImage);
        v("multipleValueText", multipleValueText);
        v("multiplePointImage", multiplePointImage);
        v("multiplePointText", multiplePointText);
        v("restTimeValueImage", restTimeValueImage);
        v("restTimeValueText", restTimeValueText);
        v("adButton", adButton);
        v("freeBtn", freeBtn);
        v("adFinishedButton", adFinishedButton);
        v("adMultipleTopButton", adMultipleTopButton);
        v("adDescText", adDescText);
    }

    void Awake() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;
    void UpdateShowByEvent();
    void UpdateShowBySec();
    void SetMultipleStateByLevel(int level);
    void PlayProgressBarEffect();
    void OnAdClick();
    void OnFreeClick();
    void OnTopClick();
    void OnFinishedClick();

    static std::vector<float> GetProfitMultipleList();
    static int GetTodayAdPlayTimes();
    static int GetMaxAdPlayTimesEveryDay();
    static float BarFillOfLevel(int level);
    OnceButtons& Guard() { return _guard; }

private:
    // Closes, locks the screen, shows the park's upgrade effect and opens the window again.
    void PlayEffectAndReOpenWindow();

    OnceButtons _guard;
    std::string _adDescTextContent;
    std::shared_ptr<IntervalTimer> _timer;
};

}  // namespace game
