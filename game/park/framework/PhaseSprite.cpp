/*
 * Brings a sprite from GameAssetsMgr to a renderer in two steps, Load and then Show, with
 * LoadAndShow chaining them. Both the load and the swap effect may finish after the renderer is
 * gone, so it is held by Ref across each and looked up again in the callback.
 */
#include "game/park/framework/PhaseSprite.h"

#include "engine/core/Transform.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/ParkEffects.h"

namespace game {

void PhaseSprite::Load(const std::string& key, std::function<void(SpritePtr)> done) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        LogUtil::LogErr("PhaseSprite: no GameAssetsMgr for " + key);
        // done is not called on this path, so a caller must not wait for it.
        return;
    }
    assets->GetParkObjImgInScene(key, true, std::move(done));
}

void PhaseSprite::Show(eng::SpriteRenderer* renderer, SpritePtr sprite, bool withEffect) {
    // Covers a renderer destroyed while its sprite was loading and a load that brought no sprite;
    // the old picture stays.
    if (!renderer || !sprite) return;
    if (!withEffect) {
        renderer->sprite = sprite;
        return;
    }
    // The renderer keeps its old sprite until the effect completes; only then is the new one set,
    // if the renderer still exists.
    eng::Ref<eng::SpriteRenderer> target(renderer);
    ParkEffects::Get().PlayDeviceUpgradeTransformEffect(renderer, renderer->sprite, sprite,
                                                        renderer->transform().position(),
                                                        [target, sprite] {
                                                            if (auto* r = target.Get()) r->sprite = sprite;
                                                        },
                                                        1, 1, 0);
}

void PhaseSprite::LoadAndShow(eng::SpriteRenderer* renderer, const std::string& key, bool withEffect) {
    eng::Ref<eng::SpriteRenderer> target(renderer);
    Load(key, [target, withEffect](SpritePtr sprite) { Show(target.Get(), std::move(sprite), withEffect); });
}

}  // namespace game
