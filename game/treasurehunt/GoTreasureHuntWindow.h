#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

namespace game {

// The hunt's entry dialog: free starts left and the next one's countdown, exactly one way to start, and the
// preview of what a run can bring. A start that succeeds closes it and then opens the game window.
class GoTreasureHuntWindow : public WindowBase {
public:
    static constexpr int GoTreasureHuntAdPos = 13;
    static constexpr float WIDTH_BOUND = 180;

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> goBtn;
    eng::Ref<eng::Button> funcGoBtn;
    eng::Ref<eng::Button> adGoBtn;
    eng::Ref<eng::Button> unGoBtn;
    eng::Ref<eng::Button> freeBtn;
    eng::Ref<eng::Text> freeGoTxt;
    eng::Ref<eng::Text> freeNumTxt;
    eng::Ref<eng::Text> remainTimeTxt;
    eng::Ref<eng::Button> snowSculptureBtn;
    eng::Ref<eng::Button> funcCardBtn;
    eng::Ref<eng::Button> materialBtn;
    eng::Ref<eng::Button> coinBtn;
    eng::Ref<eng::Image> snowSculptureIcon;
    eng::Ref<eng::Transform> lockObj;
    eng::Ref<eng::Button> perViewMask;
    eng::Ref<eng::Transform> bubble;
    eng::Ref<eng::Transform> bubbleContent;
    eng::Ref<eng::Text> bubbleTitleTxt;
    eng::Ref<eng::Text> bubbleTxt;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("goBtn", goBtn);
        v("funcGoBtn", funcGoBtn);
        v("adGoBtn", adGoBtn);
        v("unGoBtn", unGoBtn);
        v("freeBtn", freeBtn);
        v("freeGoTxt", freeGoTxt);
        v("freeNumTxt", freeNumTxt);
        v("remainTimeTxt", remainTimeTxt);
        v("snowSculptureBtn", snowSculptureBtn);
        v("funcCardBtn", funcCardBtn);
        v("materialBtn", materialBtn);
        v("coinBtn", coinBtn);
        v("snowSculptureIcon", snowSculptureIcon);
        v("lockObj", lockObj);
        v("perViewMask", perViewMask);
        v("bubble", bubble);
        v("bubbleContent", bubbleContent);
        v("bubbleTitleTxt", bubbleTitleTxt);
        v("bubbleTxt", bubbleTxt);
    }

    void Init();
    void SetViewBtnState();
    void Close() override;
    void OnGo();
    void OnFuncGo();
    void OnAdGo();
    void OnUnGo();
    // Developer aid: opens the game window without spending; inert in the production build.
    void GoToTreasureHuntCloseWindow();
    void ShowFreeBtnForTutorial(std::function<void()> complete);
    void StopLayoutForTutorial();
    eng::Button* GetFreeBtnForTutorial() const { return freeBtn.Get(); }

private:
    void StartCountdown(int64_t seconds);
    void Tick(int64_t seconds);
    void SetIsHaveSnowSculpture();
    void ShowBubble(eng::Button* item, const std::string& titleKey, const std::string& textKey);
    void HideBubble();
    void OnSnowSculpturePreview();
    // After a counted start: every start button goes inert, the window closes and then the game window opens.
    void OpenGameWindow();
    void Toast(const std::string& text);

    eng::RoutineHandle co;
    bool started_ = false;
    bool adWaiting_ = false;
};

}  // namespace game
