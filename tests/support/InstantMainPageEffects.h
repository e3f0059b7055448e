#pragma once
#include <memory>
#include <string>

#include "game/ui/IMainPageEffects.h"

namespace testutil {

// Main-page effects for tests that hold or count some of them: nothing is drawn, every landing and completion
// comes at once.
class InstantMainPageEffects : public game::IMainPageEffects {
public:
    void PlayBreathEffect(eng::Transform&, float) override {}
    void PlayShowTextEffect(eng::Vector3, const std::string&) override {}
    bool PlayGetPraiseStarEffect1(eng::Vector3, eng::Vector3, Done landed) override { return Finish(landed); }
    bool PlayGetPraiseStarEffect2(eng::Vector3, eng::Vector3, Done landed) override { return Finish(landed); }
    bool PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite>, const std::string&, eng::Vector2,
                                         Done complete) override {
        return Finish(complete);
    }
    bool SetFocusPointInMask(eng::Image& mask, MaskReady ready) override {
        if (ready) ready(mask);
        return true;
    }

private:
    static bool Finish(const Done& done) {
        if (done) done();
        return true;
    }
};

}  // namespace testutil
