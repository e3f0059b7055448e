#pragma once
#include <memory>

#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectComponent.h"

namespace game {

// An icon flying from where a gain happens to where it is counted; destroys itself on arrival.
class FlyObjEffect : public EffectComponent {
public:
    eng::Ref<eng::Image> iconImg;

    template <class V>
    void Reflect(V& v) {
        v("iconImg", iconImg);
    }

    // World positions; the flight lasts exTime + 0.6 s.
    void PlayEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start, eng::Vector3 end, float exTime,
                    EffectCallback complete);
    // The same in exTime, quartic-out.
    void PlayEffect1(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start, eng::Vector3 end, float exTime,
                     EffectCallback complete);
    // A swelling flight of 1.17 s.
    void PlayTreasureHuntAddMovesEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start, eng::Vector3 end,
                                        EffectCallback complete);

private:
    void Fly(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start, eng::Vector3 end, float time, eng::Ease ease,
             EffectCallback complete);
    void Start(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start);
    void Finish(const EffectCallback& complete);
};

}  // namespace game
