/*
 * Loads the two images of a house into its top and bottom renderers. With fewer than two images it
 * warns and changes neither, so the halves never come from different phases.
 */
#include "game/park/zones/TwoSpriteHouse.h"

#include "game/core/util/LogUtil.h"
#include "game/park/framework/PhaseSprite.h"

namespace game {

void TwoSpriteHouse::ShowHouse(bool isUpgrade) {
    const std::vector<std::string> img = GetImg();
    if (img.size() < 2) {
        LogUtil::LogWarn("building " + std::to_string(static_cast<int>(buildingId())) + ": fewer than two images");
        return;
    }
    PhaseSprite::LoadAndShow(houseTop.Get(), img[0], isUpgrade);
    PhaseSprite::LoadAndShow(houseBottom.Get(), img[1], isUpgrade);
}

}  // namespace game
