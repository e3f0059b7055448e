#pragma once

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// What the bad-behaviour tutorial uses of the main page: the side column's exclamation-mark slot and the real
// mark's tap, the praise bar with its button and the profit popup that button opens.
class ITutorialPraiseBar {
public:
    virtual ~ITutorialPraiseBar() = default;
    // Reserves the exclamation mark's slot in the side column; its effect point, or null without a column.
    virtual eng::GameObject* OccupyExclamationMarkPos() = 0;
    virtual void ClearExclamationMarkPos() = 0;
    // The real mark's tutorial tap: the camera to the oldest running misbehaviour.
    virtual void ClickExclamationMarkForTutorial() = 0;
    virtual eng::GameObject* PraiseBar() = 0;
    virtual eng::Button* PraiseBarButton() = 0;
    // The open profit popup, or null.
    virtual eng::GameObject* ProfitDialog() = 0;
    virtual eng::GameObject* TotalProfitValueText(eng::GameObject& dialog) = 0;
    // The popup's full-screen mask, whose tap closes it.
    virtual eng::Button* ProfitDialogCloseMask(eng::GameObject& dialog) = 0;
    // Closes (and destroys) the popup as a tap on its mask does.
    virtual void CloseProfitDialog(eng::GameObject& dialog) = 0;
};

}  // namespace game
