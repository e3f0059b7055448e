#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The minus-praise numbers over a guest's bad behaviour: each deduction floats one number up; the copies stay,
// hidden, and a hidden one is shown again for a later deduction. The effect is pooled: its first copies are made
// with it, and Complete hides every copy and gives the effect back with them for the next bad behaviour.
class ReducePraiseValueTextEffect : public EffectComponent {
public:
    // One floating text, with a child "NumText" whose text holds "{0}".
    eng::Ref<eng::GameObject> textTemplate;
    eng::Ref<eng::GameObject> textForTutorial;

    template <class V>
    void Reflect(V& v) {
        v("textTemplate", textTemplate);
    }

    // The copies every instance is made with: a deduction comes at most once a second and each rises for one.
    static constexpr int kWarmTexts = 2;

    void Awake() override;
    void Init(eng::Vector3 pos);
    void PlayOnceTextEffect(float value);
    void PlayOnceTextEffectForTutorial(float value, const std::string& sortingName);
    void SetSortingLayer(const std::string& sortingLayerName, int sortingOrder);
    void ResumeTextEffectForTutorial();
    // Hides every text and gives the effect back.
    void Complete();

private:
    eng::GameObject* CreateOneText(eng::Vector3 localPos, float value);
    eng::GameObject* MakeCopy();
    // A copy that has ended its rise (not the tutorial's); null when every copy is showing.
    eng::GameObject* HiddenText() const;

    std::vector<eng::Ref<eng::GameObject>> texts_;
    // The shown number's text, kept from one showing to the next.
    std::string numberText_;
    // The template's size and sorting: a pool hands instances out at scale 1, and the tutorial raises the sorting.
    eng::Vector3 templateScale_ = eng::Vector3::one();
    std::string sortingLayer_;
    int sortingOrder_ = 0;
};

}  // namespace game
