#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/windows/WindowAnimCtrlBase.h"

namespace game {

// The standard window animation: the mask fades from clear to its own alpha while the scale items grow from
// nothing with a slight overshoot (0.4 s); closing fades the mask out and shrinks the items (0.23 s). Completions
// are timed on the game's scaled clock, not by the tweens.
class WindowAnimCtrl : public WindowAnimCtrlBase {
public:
    static constexpr float kInSeconds = 0.4f;
    static constexpr float kOutSeconds = 0.23f;

    using WindowAnimCtrlBase::WindowAnimCtrlBase;

    WindowAnimCtrl& SetMask(eng::Image* img);
    WindowAnimCtrl& SetScaleItem(const std::vector<eng::Transform*>& scaleItems);

    void PlayInAnim(Action inAnimComplete) override;
    void PlayOutAnim(Action outAnimComplete) override;

private:
    static void After(float seconds, Action complete);

    eng::Ref<eng::Image> _mask;
    std::vector<eng::Ref<eng::Transform>> _scaleItems;
};

}  // namespace game
