#pragma once
#include "game/tutorial/seams/ITutorialQuickUpgrade.h"

namespace game {

// The belt line-up tutorial's view of the quick-upgrade button, dialog and ring.
class TutorialQuickUpgradeAdapter : public ITutorialQuickUpgrade {
public:
    void ShowQuickUpgradeBtn() override;
    TutorialTapTarget QuickUpgradeBtn() override;
    TutorialTapTarget SkiLowBuildingRow() override;
    eng::Button* RowUpgradeButton(eng::GameObject& row) override;
    void ClickRow(eng::GameObject& row) override;
    bool IsRingOpen() override;
    TutorialTapTarget BeltSpeedRingButton() override;
};

}  // namespace game
