#pragma once
#include <functional>
#include <memory>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/EraseHandler.h"

namespace game {

// The intro story of a first run, played on its own canvas over the park: an animated page tapped through, a page
// on which the player scratches an old photo away to reveal a coloured one, and a last page that fades into the
// park. Each step moves on by itself after a while; each milestone is reported as "Plot_" + a number. At the end
// the story removes itself and calls its completion.
class Plot : public eng::Component {
public:
    using Action = std::function<void()>;

    static constexpr float kTapArmDelay = 1.0f;
    static constexpr float kStepTimeOut = 15.0f;
    static constexpr int kEraseTouches = 3;
    static constexpr float kErasePercent = 0.5f;

    eng::Ref<eng::SkeletonGraphic> skeGraphic;
    eng::Ref<eng::Button> fullScreenBtn;
    eng::Ref<eng::RectTransform> upBoardTs;
    eng::Ref<eng::RectTransform> bottomBoardTs;
    eng::Ref<eng::Image> bottomImg;
    eng::Ref<eng::Text> clickToContinueText;
    eng::Ref<eng::Text> step2Text1;
    eng::Ref<eng::Text> step2Text2;
    eng::Ref<eng::Text> step3Text1;
    eng::Ref<eng::Text> step3Text2;
    eng::Ref<eng::Image> colorPhoto;
    eng::Ref<EraseHandler> oldPhotoForErase;
    eng::Ref<eng::GameObject> finger;
    eng::Ref<eng::Image> upperFullScreenMask;

    eng::Vector2 upBoardOriginLocalPos;
    eng::Vector2 bottomBoardOriginLocalPos;

    template <class V>
    void Reflect(V& v) {
        v("skeGraphic", skeGraphic);
        v("fullScreenBtn", fullScreenBtn);
        v("upBoardTs", upBoardTs);
        v("bottomBoardTs", bottomBoardTs);
        v("bottomImg", bottomImg);
        v("clickToContinueText", clickToContinueText);
        v("step2Text1", step2Text1);
        v("step2Text2", step2Text2);
        v("step3Text1", step3Text1);
        v("step3Text2", step3Text2);
        v("colorPhoto", colorPhoto);
        v("oldPhotoForErase", oldPhotoForErase);
        v("finger", finger);
        v("upperFullScreenMask", upperFullScreenMask);
    }

    void Start() override;
    // Keeps the completion, reports the start and plays the first page.
    void Init(Action complete);

private:
    void Step1();
    void Step2();
    void Step3();
    void Complete();
    void ShowBlockClickMask();
    void RemoveBlockClickMask();
    void HideBlackEdge(Action complete);
    void DoErasePhoto(Action complete);
    void BindOnceFullScreenClick(Action clickHandler);
    void RemoveFullScreenClick();
    void PhotoDone();
    void ShowStep2Captions();
    void ShowStep3Captions();
    void PlayAnimation(const char* name);
    // Runs `action` on this story after `seconds` of game time, unless the story has gone by then.
    void After(float seconds, void (Plot::*action)());
    void After(float seconds, Action action);
    Action Guarded(void (Plot::*action)());
    static void Report(int step);

    Action complete;
    bool _hasPassStep1 = false;
    bool _hasPassStep2 = false;
    bool _photoDone = false;
    bool _completing = false;
};

}  // namespace game
