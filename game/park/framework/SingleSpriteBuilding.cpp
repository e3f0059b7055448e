/*
 * Draws the building from the first entry of GetImg, plainly on Init and through the swap effect
 * on upgrade. With an empty image list the renderer keeps what it shows.
 */
#include "game/park/framework/SingleSpriteBuilding.h"

#include "game/park/framework/PhaseSprite.h"

namespace game {

void SingleSpriteBuilding::Init() {
    BuildingBase::Init();
    ShowPhaseSprite(false);
}

void SingleSpriteBuilding::OnUpgrade() {
    BuildingBase::OnUpgrade();
    ShowPhaseSprite(true);
}

void SingleSpriteBuilding::ShowPhaseSprite(bool withEffect) {
    const std::vector<std::string> img = GetImg();
    if (!img.empty()) PhaseSprite::LoadAndShow(PhaseRenderer(), img[0], withEffect);
}

}  // namespace game
