#include "game/effects/GetCoinTextEffect2.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/effects/CoinTextFormat.h"
#include "game/effects/EffectParts.h"

namespace game {

void GetCoinTextEffect2::PlayEffect(eng::Vector3 pos, const BigNumber& bigNumber, float multiple,
                                    EffectCallback complete) {
    BeginPlay();
    transform().SetPosition(pos);
    if (!Require(static_cast<bool>(text), "text")) return EndAtOnce(complete);
    text->SetText(CoinTextFormat::Text(bigNumber, multiple, "36"));
    RiseAndGiveBack(pos, complete);
    if (auto* canvas = gameObject().GetComponentInChildren<eng::Canvas>(true)) canvas->worldCamera = EffectParts::MainCamera();
}

void GetCoinTextEffect2::SetSortingLayer(const std::string& sortingLayerName) {
    if (auto* canvas = gameObject().GetComponentInChildren<eng::Canvas>(true)) canvas->sortingLayerName = sortingLayerName;
}

void GetCoinTextEffect2::SetSortingLayerToOrigin() { SetSortingLayer("GameSceneTop"); }

}  // namespace game
