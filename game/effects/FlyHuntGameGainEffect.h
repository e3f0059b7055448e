#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "game/effects/EffectComponent.h"
#include "game/effects/PreSetPath.h"

namespace game {

// Treasure-hunt gains: up to fourteen pieces burst out and fly along preset curves into a counter; destroys itself
// once all can have landed.
class FlyHuntGameGainEffect : public EffectComponent {
public:
    static constexpr size_t kMaxPieces = 14;

    eng::Ref<eng::GameObject> piece;
    float flySpeed = 251;
    eng::Vector3 originCoinScale = eng::Vector3::one();
    float effectTime = 0;

    template <class V>
    void Reflect(V& v) {
        v("piece", piece);
        v("flySpeed", flySpeed);
    }

    // Fourteen pieces from the effect's origin to the local point pos.
    void PlayGameEffect(eng::Vector3 pos, std::shared_ptr<eng::Sprite> sprite, bool isUp, float scale,
                        EffectCallback complete, EffectCallback eachComplete);
    // num pieces (at most 14) from start to pos; completeProOne runs when the first lands.
    void PlayDNumGameEffect(eng::Vector3 start, eng::Vector3 pos, std::shared_ptr<eng::Sprite> sprite, int num,
                            bool isUp, float scale, EffectCallback complete, EffectCallback eachComplete,
                            EffectCallback completeProOne);

private:
    struct Flight {
        eng::Vector3 target;
        float time = 0;
        EffectCallback eachComplete;
        std::shared_ptr<EffectCallback> firstLanding;
    };

    float FlightTime(eng::Vector2 from, eng::Vector3 target) const;
    eng::GameObject* MakePiece(const std::shared_ptr<eng::Sprite>& sprite);
    void Launch(eng::GameObject& copy, size_t index, float growTo, const PreSetPath& preset,
                const std::shared_ptr<Flight>& flight);
    void FlyPiece(eng::Transform& copy, const PreSetPath& preset, const std::shared_ptr<Flight>& flight);
    void EndAfter(float seconds, EffectCallback complete);
};

}  // namespace game
