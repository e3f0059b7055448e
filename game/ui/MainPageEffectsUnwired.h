#pragma once
#include "game/ui/IMainPageEffects.h"

namespace game {

// What answers the main page while start-up has not installed the effect service: every call logs an error line
// naming it and draws nothing; every landing and completion is called at once, so the page goes on.
class MainPageEffectsUnwired : public IMainPageEffects {
public:
    void PlayBreathEffect(eng::Transform&, float) override;
    void PlayShowTextEffect(eng::Vector3, const std::string& text) override;
    bool PlayGetPraiseStarEffect1(eng::Vector3, eng::Vector3, Done landed) override;
    bool PlayGetPraiseStarEffect2(eng::Vector3, eng::Vector3, Done landed) override;
    bool PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite>, const std::string& name, eng::Vector2,
                                         Done complete) override;
    bool SetFocusPointInMask(eng::Image& mask, MaskReady ready) override;

private:
    static void Unwired(const std::string& effect);
    static bool Finish(const std::string& effect, const Done& done);
};

}  // namespace game
