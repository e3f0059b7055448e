#pragma once
#include "game/ui/IMainPageEffects.h"

namespace game {

// The main page's effects played by the effect service; a call that cannot play (no service) answers false.
class MainPageEffects : public IMainPageEffects {
public:
    void PlayBreathEffect(eng::Transform& target, float scale) override;
    void PlayShowTextEffect(eng::Vector3 worldPos, const std::string& text) override;
    bool PlayGetPraiseStarEffect1(eng::Vector3 start, eng::Vector3 target, Done landed) override;
    bool PlayGetPraiseStarEffect2(eng::Vector3 start, eng::Vector3 target, Done landed) override;
    bool PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite> sprite, const std::string& name,
                                         eng::Vector2 target, Done complete) override;
    bool SetFocusPointInMask(eng::Image& mask, MaskReady ready) override;
};

}  // namespace game
