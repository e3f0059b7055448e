/*
 * Shows the repaid coin amount and holds two pictures until the mask is clicked; the click starts
 * the end flights and closes the window.
 */
#include "game/treasurehunt/TreasureHuntSnowSculptureResolveWindow.h"

#include "game/treasurehunt/TreasureHuntServices.h"

namespace game {

void TreasureHuntSnowSculptureResolveWindow::Init(const BigNumItemData& itemData, std::shared_ptr<eng::Sprite> coinImg,
                                                 std::shared_ptr<eng::Sprite> materialImg) {
    coin_ = std::move(coinImg);
    material_ = std::move(materialImg);
    if (eng::Text* t = coinNumTxt.Get()) t->SetText(itemData.num.GetShowString());
    if (eng::Button* mask = maskBtn.Get())
        mask->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntSnowSculptureResolveWindow::OnExit));
}

void TreasureHuntSnowSculptureResolveWindow::OnExit() {
    // A second click while the window is closing would otherwise start the flights twice.
    if (exited_) return;
    exited_ = true;
    TreasureHuntServices::Get().PlayEndFlights(coin_, material_);
    Close();
}

}  // namespace game
