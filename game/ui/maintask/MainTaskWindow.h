#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/maintask/MainTaskWindowItem.h"

namespace game {

class MainTaskConfig;

// The current main task: its number, story, description, progress and rewards. A finished task is claimed here;
// an unfinished one sends the player to where it can be advanced.
class MainTaskWindow : public WindowBase {
public:
    eng::Ref<eng::Text> taskNumberText;
    eng::Ref<eng::Text> taskStoryText;
    eng::Ref<eng::Text> taskDescText;
    eng::Ref<eng::Image> taskProgressImage;
    eng::Ref<eng::Text> taskProgressValueText;
    eng::Ref<eng::Transform> rewardContent;
    eng::Ref<MainTaskWindowItem> rewardItem;
    eng::Ref<eng::Button> goToButton;
    eng::Ref<eng::Button> rewardButton;
    eng::Ref<eng::Button> closeButton;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("taskNumberText", taskNumberText);
        v("taskStoryText", taskStoryText);
        v("taskDescText", taskDescText);
        v("taskProgressImage", taskProgressImage);
        v("taskProgressValueText", taskProgressValueText);
        v("rewardContent", rewardContent);
        v("rewardItem", rewardItem);
        v("goToButton", goToButton);
        v("rewardButton", rewardButton);
        v("closeButton", closeButton);
    }

    void Init();
    void UpdateShow();
    void OnDestroy() override;
    void OnGoToButtonClicked();
    void OnRewardButtonClicked();

private:
    void ShowButtons();
    void FillRewards();

    const MainTaskConfig* _mainTaskConfig = nullptr;
    int _mainTaskId = 0;
    std::string _numberWording;
};

}  // namespace game
