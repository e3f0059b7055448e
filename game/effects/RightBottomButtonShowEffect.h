#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/EffectComponent.h"
#include "game/effects/LittleFlickerStar.h"

namespace game {

// The presentation of a newly unlocked function button: it appears in a burst of light with its name and little
// flickering stars, then shrinks into its place on the main page. The main page counts as occupied and the screen
// is locked meanwhile; both end with the effect, also when it is destroyed early.
class RightBottomButtonShowEffect : public EffectComponent {
public:
    eng::Ref<eng::Transform> showPart;
    eng::Ref<eng::Image> buttonImage;
    eng::Ref<eng::Image> titleBottomImage;
    eng::Ref<eng::Image> lightImage;
    eng::Ref<eng::Image> apertureImage;
    eng::Ref<eng::Image> moreLightImage;
    eng::Ref<eng::Image> maskBottomImage;
    eng::Ref<LittleFlickerStar> littleStar;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> nameText;
    std::vector<std::shared_ptr<eng::Tween>> tweenerList;

    template <class V>
    void Reflect(V& v) {
        v("showPart", showPart);
        v("buttonImage", buttonImage);
        v("titleBottomImage", titleBottomImage);
        v("lightImage", lightImage);
        v("apertureImage", apertureImage);
        v("moreLightImage", moreLightImage);
        v("maskBottomImage", maskBottomImage);
        v("littleStar", littleStar);
        v("titleText", titleText);
        v("nameText", nameText);
    }

    // buttonSprite null keeps the template's picture; endPosition is the offset to the button's place.
    void PlayEffect(std::shared_ptr<eng::Sprite> buttonSprite, const std::string& name, eng::Vector2 endPosition,
                    EffectCallback complete);
    void StarFlashing();
    void CleanTween();
    void OnDestroy() override;

    static constexpr int kStarCount = 5;

private:
    bool TemplateComplete() const;
    template <class TweenT, class Target>
    std::shared_ptr<TweenT> Track(std::shared_ptr<TweenT> tween, Target& target) {
        tweenerList.push_back(Own(tween, target));
        return tween;
    }
    void Occupy();
    void Release();
    void FadeOutParts(eng::Vector2 endPosition, EffectCallback complete);
    void ShrinkIntoPlace(eng::Vector2 endPosition, EffectCallback complete);
    void Vanish();

    bool holding_ = false;
};

}  // namespace game
