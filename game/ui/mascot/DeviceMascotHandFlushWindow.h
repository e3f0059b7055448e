#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

namespace game {

// Offered when the mascot is out of taps: a rewarded ad gives them all back, a limited number of times a day. The
// mascot's recovery count-down runs in the window while it is open. The first-start tutorial swaps the ad button
// for a free one.
class DeviceMascotHandFlushWindow : public WindowBase {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> confimBtn;
    eng::Ref<eng::Button> notConfimBtn;
    eng::Ref<eng::Button> freeBtn;
    eng::Ref<eng::SkeletonGraphic> sg;
    eng::Ref<eng::Text> numTxt;
    eng::Ref<eng::Text> desc;
    eng::Ref<eng::Text> recoverMessageTxt;
    eng::Ref<eng::Text> timeTxt;
    int num = 0;
    int numMax = 0;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("confimBtn", confimBtn);
        v("notConfimBtn", notConfimBtn);
        v("freeBtn", freeBtn);
        v("sg", sg);
        v("numTxt", numTxt);
        v("desc", desc);
        v("recoverMessageTxt", recoverMessageTxt);
        v("timeTxt", timeTxt);
    }

    void Start() override { Init(); }
    void Init();
    void OnConfimBtn();
    void OnClose();
    void HideAdBtnAndShowFreeBtn();
    // Shows the free button, makes it recover the mascot for free and close the window, and returns it.
    eng::Button* GetFreeBtnForTutorial();
    // However the window goes (the close mask included), the mascot stops writing into it.
    void RemoveEvent() override;

private:
    void SetBtnState();
    void ResetOnHand();
    void ShowMascot();
    void SetTexts();
    void OnFreeBtn();
    void OnNotConfimBtn();

    bool _inited = false;
    bool _freeBound = false;
    bool _adPending = false;
};

}  // namespace game
