/*
 * Floats a formatted amount upward from a world position, then invokes the callback and gives the
 * object back to its pool; a missing text skips straight to that ending. Layer changes go to the
 * canvas on the same object and do nothing when there is none.
 */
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
    if (!Require(static_cast<bool>(text), "text")) {
        complete.Invoke();
        GiveBack();
        return;
    }
    text->SetText(CoinTextFormat::Text(bigNumber, multiple, "36"));
    Own(eng::Tweens::Move(transform(), pos + eng::Vector3{0, 1, 0}, 1), transform())
        ->OnComplete(Guard([this, complete] {
            complete.Invoke();
            GiveBack();
        }));
    // Set on each play, so a reused object draws with the camera that is current now, not the one
    // from its last use.
    if (auto* canvas = GetComponent<eng::Canvas>()) canvas->worldCamera = EffectParts::MainCamera();
}

void GetCoinTextEffect2::SetSortingLayer(const std::string& sortingLayerName) {
    if (auto* canvas = GetComponent<eng::Canvas>()) canvas->sortingLayerName = sortingLayerName;
}

void GetCoinTextEffect2::SetSortingLayerToOrigin() { SetSortingLayer("GameSceneTop"); }

}  // namespace game
