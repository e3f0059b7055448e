#pragma once

namespace eng {

// Easing curves. The numbering is fixed (content and callers may refer to a curve by its number): Flash is 32.
// Unset means "the library default", which is Linear.
enum class Ease : int {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // A snap: 1 - (1 - t)^8, so 90% of the way is covered in the first quarter of the time and the value then
    // settles on the end without overshoot (board pieces shifted one cell read as a quick flash of motion).
    Flash,
};

// Back eases overshoot by this much; Elastic eases use amplitude 1 and period 0.3 (0.45 for InOut).
inline constexpr float kBackOvershoot = 1.70158f;

// Eased value of t in [0, 1]; every curve gives exactly 0 at 0 and 1 at 1.
float EvaluateEase(Ease ease, float t);

}  // namespace eng
