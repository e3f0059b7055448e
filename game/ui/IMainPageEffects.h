#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"

namespace eng {
class Image;
class Sprite;
class Transform;
}  // namespace eng

namespace game {

// What the main page asks of the effect service. Each call names the moment its caller goes on: a star's landing,
// a reveal's end, a mask that is ready. A call that cannot play returns false and never calls back, so the caller
// goes on at once.
class IMainPageEffects {
public:
    using Done = std::function<void()>;
    using MaskReady = std::function<void(eng::Image& mask)>;

    virtual ~IMainPageEffects() = default;

    // The target swells to `scale` and back.
    virtual void PlayBreathEffect(eng::Transform& target, float scale) = 0;
    // A floating text at a world position, drawn in the interface.
    virtual void PlayShowTextEffect(eng::Vector3 worldPos, const std::string& text) = 0;
    // A praise star flying between two points of the main-page canvas; `landed` when it arrives.
    virtual bool PlayGetPraiseStarEffect1(eng::Vector3 start, eng::Vector3 target, Done landed) = 0;
    virtual bool PlayGetPraiseStarEffect2(eng::Vector3 start, eng::Vector3 target, Done landed) = 0;
    // The reveal of a new function button: light, name and the flight of its picture to `target`.
    virtual bool PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite> sprite, const std::string& name,
                                                 eng::Vector2 target, Done complete) = 0;
    // Wraps the focus mask in its effect and hands it back when ready.
    virtual bool SetFocusPointInMask(eng::Image& mask, MaskReady ready) = 0;

    // The installed effects, or the unwired default (an error line per call, landings and completions at once).
    static IMainPageEffects& Get();
    static void Install(std::shared_ptr<IMainPageEffects> effects);
};

}  // namespace game
