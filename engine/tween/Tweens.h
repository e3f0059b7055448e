#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/RecyclingAllocator.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShapeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace eng {

// Creates tweens and hands them to TweenManager. Any property becomes a one-liner through a getter and a
// setter, e.g. an image's fill amount:
//   Tweens::To<float>([img] { return img->fillAmount; }, [img](float v) { img->fillAmount = v; }, 1.f, 4.f)
// The default ease is Linear.
class Tweens {
public:
    using Vector3Getter = SmallFunction<Vector3()>;
    using Vector3Setter = SmallFunction<void(Vector3)>;

    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<SmallFunction<T()>> getter,
                                          std::type_identity_t<SmallFunction<void(T)>> setter, T end, float duration) {
        // Value tweens start all the time (progress bars, fades); the memory of finished ones is reused.
        return Register(std::allocate_shared<Tweener<T>>(RecyclingAllocator<Tweener<T>>{}, std::move(getter),
                                                         std::move(setter), end, duration));
    }

    // Through `points` from the current value; `resolution` is the number of samples per segment of a curve.
    static std::shared_ptr<PathTween> Path(Vector3Getter getter, Vector3Setter setter, std::span<const Vector3> points,
                                           float duration, PathType type = PathType::Linear,
                                           int resolution = 10);

    // Swings out by `punch` and back to the start. `vibrato`: number of swings; `elasticity` (0..1): how far the
    // swings back go past the start, relative to the swings out. Each swing is smaller than the one before.
    static std::shared_ptr<ShapeTween> Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch,
                                             float duration, int vibrato = 10, float elasticity = 1);
    // Visits `vibrato` random offsets within ±strength on each axis, fading out, and returns to the start. The
    // offsets are drawn from eng::Random when the tween is created, so a seeded run shakes the same way.
    static std::shared_ptr<ShapeTween> Shake(Vector3Getter getter, Vector3Setter setter, float duration,
                                             Vector3 strength, int vibrato = 10);
    // Goes to `end` in `jumps` parabolic hops of `height` along y.
    static std::shared_ptr<ShapeTween> Jump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float height,
                                            int jumps, float duration);

    static std::shared_ptr<Sequence> NewSequence();

    // Transform shortcuts: linked to the transform (Kill(&transform) ends them; destroying its object kills
    // them). Rotations are Euler angles in degrees, tweened angle by angle (no wrap to the shortest way).
    static std::shared_ptr<Tweener<Vector3>> Move(Transform& transform, Vector3 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> MoveLocal(Transform& transform, Vector3 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform& transform, Vector3 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> Rotate(Transform& transform, Vector3 endEuler, float duration);
    static std::shared_ptr<Tweener<Vector3>> RotateLocal(Transform& transform, Vector3 endEuler, float duration);
    static std::shared_ptr<PathTween> Path(Transform& transform, std::span<const Vector3> points, float duration,
                                           PathType type = PathType::Linear, int resolution = 10);
    static std::shared_ptr<PathTween> PathLocal(Transform& transform, std::span<const Vector3> points, float duration,
                                                PathType type = PathType::Linear, int resolution = 10);
    static std::shared_ptr<ShapeTween> PunchPosition(Transform& transform, Vector3 punch, float duration,
                                                     int vibrato = 10, float elasticity = 1);
    static std::shared_ptr<ShapeTween> PunchScale(Transform& transform, Vector3 punch, float duration,
                                                  int vibrato = 10, float elasticity = 1);
    static std::shared_ptr<ShapeTween> PunchRotation(Transform& transform, Vector3 punch, float duration,
                                                     int vibrato = 10, float elasticity = 1);
    static std::shared_ptr<ShapeTween> ShakePosition(Transform& transform, float duration, Vector3 strength,
                                                     int vibrato = 10);
    static std::shared_ptr<ShapeTween> Jump(Transform& transform, Vector3 end, float height, int jumps,
                                            float duration);
    static std::shared_ptr<ShapeTween> JumpLocal(Transform& transform, Vector3 end, float height, int jumps,
                                                 float duration);

private:
    template <class T>
    static std::shared_ptr<T> Register(std::shared_ptr<T> tween) {
        TweenManager::Add(tween);
        return tween;
    }
    template <class T>
    static std::shared_ptr<T> Linked(Transform& transform, std::shared_ptr<T> tween) {
        tween->SetLink(transform);
        return tween;
    }
};

}  // namespace eng
