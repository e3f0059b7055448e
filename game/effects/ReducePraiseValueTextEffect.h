#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The minus-praise numbers over a guest's bad behaviour: each deduction floats one number up; the copies stay,
// hidden, until the owner calls Complete, and a hidden one is shown again for a later deduction.
class ReducePraiseValueTextEffect : public EffectComponent {
public:
    // One floating text, with a child "NumText" whose text holds "{0}".
    eng::Ref<eng::GameObject> textTemplate;
    eng::Ref<eng::GameObject> textForTutorial;

    template <class V>
    void Reflect(V& v) {
        v("textTemplate", textTemplate);
    }

    void Init(eng::Vector3 pos);
    void PlayOnceTextEffect(float value);
    void PlayOnceTextEffectForTutorial(float value, const std::string& sortingName);
    void SetSortingLayer(const std::string& sortingLayerName, int sortingOrder);
    void ResumeTextEffectForTutorial();
    // Destroys the effect with all its texts.
    void Complete();

private:
    eng::GameObject* CreateOneText(eng::Vector3 localPos, float value);
    // A copy that has ended its rise (not the tutorial's); null when every copy is showing.
    eng::GameObject* HiddenText() const;

    std::vector<eng::Ref<eng::GameObject>> texts_;
};

}  // namespace game
