#pragma once

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// An interface object a tutorial lifts and the button on it whose tap it waits for.
struct TutorialTapTarget {
    eng::GameObject* object = nullptr;
    eng::Button* button = nullptr;
};

// What the belt line-up tutorial uses of the quick upgrade: the main page's button, the dialog's row of the
// beginner slope's house (20030) and the belt-speed button of its ring.
class ITutorialQuickUpgrade {
public:
    virtual ~ITutorialQuickUpgrade() = default;
    virtual void ShowQuickUpgradeBtn() = 0;
    virtual TutorialTapTarget QuickUpgradeBtn() = 0;
    // The open dialog's row of 20030; empty without a dialog or such a row.
    virtual TutorialTapTarget SkiLowBuildingRow() = 0;
    // The upgrade button of a row or of a copy of one.
    virtual eng::Button* RowUpgradeButton(eng::GameObject& row) = 0;
    // The row's own handling of its tap (for a building that can be upgraded: the camera onto it, its ring, the
    // dialog closed).
    virtual void ClickRow(eng::GameObject& row) = 0;
    // Whether a quick-upgrade ring is open (a row's accepted tap opens one).
    virtual bool IsRingOpen() = 0;
    // The open ring's belt-speed button (property 27031 of 20030); empty without one.
    virtual TutorialTapTarget BeltSpeedRingButton() = 0;
};

}  // namespace game
