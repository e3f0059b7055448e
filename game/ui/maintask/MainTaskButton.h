#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/time/CountDownTimer.h"
#include "game/core/util/SceneInstance.h"

namespace game {

class MainTaskConfig;

// The main page's main-task button: the current task's description and progress, or its complete mark. A tap opens
// the main-task window. For new players a finger shows over it after 15 s without a window or tutorial, until they
// own 42 experience.
class MainTaskButton : public SceneInstance<MainTaskButton> {
public:
    static constexpr float kFingerDelay = 15.0f;
    static constexpr int kNoHintExp = 42;

    eng::Ref<eng::Button> showMainTaskPageButton;
    eng::Ref<eng::GameObject> finger;
    eng::Ref<eng::Text> taskDescText;
    eng::Ref<eng::Text> taskProgressText;
    eng::Ref<eng::GameObject> completeImage;

    template <class V>
    void Reflect(V& v) {
        v("showMainTaskPageButton", showMainTaskPageButton);
        v("finger", finger);
        v("taskDescText", taskDescText);
        v("taskProgressText", taskProgressText);
        v("completeImage", completeImage);
    }

    void Start() override;
    void OnDestroy() override;

    void Init();
    void UpdateShow();
    void HideBtnIfTutorial();
    void ShowBtn();
    void ShowMainTaskPage();
    void TryStartCountDownToShowFinger();
    void StartCountDownToShowFinger();
    void ShowFinger();
    void StopFinger();
    void ShowFingerWhenNewerTutorialComplete() { ShowFinger(); }
    static bool DontNeedToShowSoftTutorial();
    bool HasPendingCountDown() const { return static_cast<bool>(_timer); }

private:
    void OnWindowShow(eng::GameObject* window);
    void OnWindowRemove(eng::GameObject* window);
    void OnNewerTutorialsEnd();
    void ListenForIdle();

    int _mainTaskId = 0;
    const MainTaskConfig* _mainTaskConfig = nullptr;
    std::shared_ptr<CountDownTimer> _timer;
    bool listening = false;
};

}  // namespace game
