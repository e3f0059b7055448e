#include "game/park/zones/TwoSpriteHouse.h"

#include "engine/core/Transform.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/PhaseSprite.h"

namespace game {

void TwoSpriteHouse::ShowHouse(bool isUpgrade) {
    const std::vector<std::string> img = GetImg();
    if (img.size() < 2) {
        LogUtil::LogWarn("building " + std::to_string(static_cast<int>(buildingId())) + ": fewer than two images");
        return;
    }
    LoadOnto(houseTop.Get(), img[0], isUpgrade);
    LoadOnto(houseBottom.Get(), img[1], isUpgrade);
}

void TwoSpriteHouse::LoadOnto(eng::SpriteRenderer* renderer, const std::string& key, bool isUpgrade) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!renderer || !assets) return;
    eng::Ref<eng::SpriteRenderer> target(renderer);
    assets->GetParkObjImgInScene(key, false, [target, isUpgrade](PhaseSprite::SpritePtr sprite) {
        PhaseSprite::Show(target.Get(), std::move(sprite), isUpgrade);
    });
}

}  // namespace game
