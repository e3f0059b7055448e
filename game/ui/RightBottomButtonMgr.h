/*
 * Declares the manager of the corner buttons, its scene references and its small run-time state.
 * The references are exposed through Reflect, and Init then lays out the buttons and subscribes to
 * events; OnDestroy undoes the subscriptions. What is open and how many buttons are stacked live
 * in two private fields that UpdateShow resets and the other methods read.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/util/SceneInstance.h"
#include "game/ui/RedPointPos.h"
#include "game/ui/RightBottomButtonBase.h"

namespace game {

// The function buttons of the lower right corner. The first unlocked button sits alone in the bottom slot; the
// others stack in an upper group that slides out of the corner and back when the "more" button is tapped. A
// feature unlocked during play reveals its button once nothing occupies the main page.
class RightBottomButtonMgr : public SceneInstance<RightBottomButtonMgr> {
public:
    using Action = std::function<void()>;
    // Vertical distance between stacked buttons. Group height, closed position and button
    // positions all derive from it.
    static constexpr float kButtonStep = 100;

    // Indexed by RightBottomButtonType in OnUnlockNewButton, and its order also sets the layout
    // priority, so entries must not be rearranged freely.
    std::vector<eng::Ref<RightBottomButtonBase>> rightBottomButtonList;
    eng::Ref<eng::GameObject> bottomPart;
    // Parent of the stacked buttons and of the more button; sliding this one rectangle moves them
    // all.
    eng::Ref<eng::RectTransform> upperPartContent;
    eng::Ref<eng::Button> moreFunctionButton;
    // The movable holder of the more button, placed on top of the stack; moreFunctionButton itself
    // takes the taps and the arrow's flip.
    eng::Ref<eng::RectTransform> moreFunctionButtonPart;
    eng::Ref<eng::Image> upperPartBottomImg;
    eng::Ref<eng::Image> bottomPartBottomImgOne;
    eng::Ref<eng::Image> bottomPartBottomImgMore;
    // The space in which GetPositionOfButton answers; without it the result is zero.
    eng::Ref<eng::Transform> windowMgrTransform;
    // Seconds for one slide. ShowBtnGroupForTutorial also bases its wait on it.
    float showBtnGroupAnimDuration = 0.5f;

    // The visitor receives each field by reference under the quoted name, so a renamed field keeps
    // its key only if the string stays.
    template <class V>
    void Reflect(V& v) {
        v("rightBottomButtonList", rightBottomButtonList);
        v("bottomPart", bottomPart);
        v("upperPartContent", upperPartContent);
        v("moreFunctionButton", moreFunctionButton);
        v("moreFunctionButtonPart", moreFunctionButtonPart);
        v("upperPartBottomImg", upperPartBottomImg);
        v("bottomPartBottomImgOne", bottomPartBottomImgOne);
        v("bottomPartBottomImgMore", bottomPartBottomImgMore);
        v("windowMgrTransform", windowMgrTransform);
        v("showBtnGroupAnimDuration", showBtnGroupAnimDuration);
    }

    void Init();
    void OnDestroy() override;

    void OnUnlockOrderSystem();
    void OnUnlockMaterialSystem();
    void OnUnlockTreasureHunt();
    void OnFinishSnowSculptureTutorial();
    // Tutorial ends can unlock buttons that have no reveal of their own, so the layout is simply
    // rebuilt.
    void OnTutorialTotalEnd() { UpdateShow(); }
    void OnFinishTreasureHuntTutorial() { UpdateShow(); }

    void OnUnlockNewButton(RightBottomButtonType type);
    void UpdateShow();
    std::vector<RightBottomButtonBase*> GenerateUnlockedButtonList();
    void OnMoreFunctionButtonClicked();
    void ShowBtnGroupForTutorial(Action complete);
    // The tutorial getters return null if the list has no such button, and also return buttons
    // that are still locked.
    RightBottomButtonBase* GetOrderBtnForTutorial() { return GetBtnByType(RightBottomButtonType::Order); }
    RightBottomButtonBase* GetMaterialBtnForTutorial() { return GetBtnByType(RightBottomButtonType::Material); }
    RightBottomButtonBase* GetTreasureHuntBtnForTutorial() { return GetBtnByType(RightBottomButtonType::TreasureHunt); }
    RightBottomButtonBase* GetBtnByType(RightBottomButtonType type);
    // Where the button stands once the group is open, in the window layer's local space.
    eng::Vector2 GetPositionOfButton(RightBottomButtonType buttonType);
    // In world space, unlike GetPositionOfButton; zero if the bottom part is missing.
    eng::Vector3 GetPositionOfBottomPart() const;
    static RedPointPos GetRedPointPosByRightBottomButtonType(RightBottomButtonType type);
    // Empty for types that have no unlock text, such as Setting.
    static std::string GetFunctionNameByRightBottomButtonType(RightBottomButtonType type);

    bool IsShowMoreButton() const { return _isShowMoreButton; }
    // Counts the stacked buttons only; the bottom button and the more button are left out.
    int UpperButtonCount() const { return _upperPartAlreadyHaveButtonNum; }

private:
    bool IsUnlocked(RightBottomButtonType type);
    void SetButtonToBottomPart(RightBottomButtonBase& button);
    void SetButtonToUpperPart(RightBottomButtonBase& button);
    void SetMoreButtonToUpperPart();
    void SetUpperBottomImgLength();
    void SetBottomPartBottomImg(bool isOnlyOneButton);
    void ChangeDotFatherLater(RightBottomButtonBase& button, RedPointPos father);
    float ClosedY() const;
    void Reveal(RightBottomButtonType type, std::shared_ptr<eng::Sprite> sprite);
    void ShowGroupAfterReveal(const std::string& why);

    // True from the moment the group starts opening until it starts closing.
    bool _isShowMoreButton = false;
    // Doubles as the next free stack index while UpdateShow runs, and as the group's size
    // afterwards.
    int _upperPartAlreadyHaveButtonNum = 0;
};

}  // namespace game
