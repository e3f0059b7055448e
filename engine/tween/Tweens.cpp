/*
 * Builds tweens from a getter, a setter and a target, and hands each to the manager through
 * Register. The Transform overloads first make a Channel, whose two functions hold a Ref, and then
 * link the finished tween to the transform. Punch, Shake and Jump differ only in the shape
 * function they give a ShapeTween: it maps the start value and a progress t to the value to write.
 * Their parameters are clamped before the shape captures them, so the shapes rely on a vibrato or
 * jump count of at least 1.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/RecyclingAllocator.h"
#include "engine/core/Ref.h"

namespace eng {
namespace {

// A sine of `vibrato` half waves under a line falling from 1 to 0, so the curve ends at 0 for t =
// 1. Only the negative half waves are scaled by elasticity. With vibrato 2 and elasticity 0.5, t =
// 0.25 gives 0.75 and t = 0.75 gives -0.25 * 0.5 = -0.125.
float PunchCurve(float t, int vibrato, float elasticity) {
    float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t) * (1 - t);
    return swing < 0 ? swing * elasticity : swing;
}

// Height of the current hop, from 0 to 1. The fraction of t * jumps is the place within one hop,
// and 4u(1 - u) is a parabola that peaks at u = 0.5. With 2 jumps, t = 0.25 is the top of the
// first hop and t = 0.5 the landing between the two.
float Hop(float t, int jumps) {
    // An ease that overshoots past 1 would otherwise start another hop after the last landing.
    if (t >= 1) return 0;
    float u = t * static_cast<float>(jumps);
    u -= std::floor(u);
    return 4 * u * (1 - u);
}

// Returns vibrato + 2 keys: the random offsets between a zero key at each end, so the shake starts
// and stops without a jump.
std::vector<Vector3> ShakeOffsets(Vector3 strength, int vibrato) {
    std::vector<Vector3> keys{Vector3{}};
    for (int k = 0; k < vibrato; ++k) {
        // With vibrato 4 the fades are 1, 0.75, 0.5 and 0.25.
        float fade = 1 - static_cast<float>(k) / static_cast<float>(vibrato);
        // Separate declarators fix the draw order as x, y, z. As arguments of one function call
        // they could be evaluated in any order, and a seeded run could differ between compilers.
        float x = Random::Range(-1.f, 1.f), y = Random::Range(-1.f, 1.f), z = Random::Range(-1.f, 1.f);
        keys.push_back(Vector3::Scale(strength, {x, y, z}) * fade);
    }
    keys.push_back(Vector3{});
    return keys;
}

// One Vector3 property of a transform; reads zero and writes nothing once the transform is gone.
struct Channel {
    Tweens::Vector3Getter get;
    Tweens::Vector3Setter set;
};

// The accessors are template arguments, so the lambdas capture nothing but the Ref. Each call asks
// the Ref again, because the transform can be destroyed between two updates.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
Channel Property(Transform& transform) {
    Ref<Transform> ref(&transform);
    return {[ref] {
                Transform* t = ref.Get();
                return t ? (t->*Get)() : Vector3{};
            },
            [ref](Vector3 value) {
                if (Transform* t = ref.Get()) (t->*Set)(value);
            }};
}

// Transform tweens start all the time (belt items, cable-car seats, guests); the memory of finished ones is reused.
std::shared_ptr<Tweener<Vector3>> NewTweener(Channel c, Vector3 end, float duration) {
    // allocate_shared puts the tweener and its reference count in one block from the recycling
    // allocator.
    return std::allocate_shared<Tweener<Vector3>>(RecyclingAllocator<Tweener<Vector3>>{}, std::move(c.get),
                                                  std::move(c.set), end, duration);
}

// Getter and setter of a channel must belong to the same space. Reading a local value and writing
// it as a world one would make the object jump under a parent that is not at the origin.
Channel WorldPosition(Transform& t) { return Property<&Transform::position, &Transform::SetPosition>(t); }
Channel LocalPosition(Transform& t) { return Property<&Transform::localPosition, &Transform::SetLocalPosition>(t); }
Channel LocalScale(Transform& t) { return Property<&Transform::localScale, &Transform::SetLocalScale>(t); }
Channel WorldEuler(Transform& t) { return Property<&Transform::eulerAngles, &Transform::SetEulerAngles>(t); }
Channel LocalEuler(Transform& t) {
    return Property<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(t);
}

}  // namespace

std::shared_ptr<PathTween> Tweens::Path(Vector3Getter getter, Vector3Setter setter, std::span<const Vector3> points,
                                        float duration, PathType type, int resolution) {
    // Guests start one with every walk; the memory of finished ones is reused.
    return Register(std::allocate_shared<PathTween>(RecyclingAllocator<PathTween>{}, std::move(getter),
                                                    std::move(setter), points, duration, type, resolution));
}

std::shared_ptr<ShapeTween> Tweens::Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch,
                                          float duration, int vibrato, float elasticity) {
    // With a vibrato of 0 the sine would stay 0 and nothing would move.
    vibrato = std::max(1, vibrato);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    // Captured by value, since the shape runs long after this call has returned. The offset is
    // added to the start, so t = 0 and t = 1 both give the start value.
    auto shape = [=](Vector3 start, float t) { return start + punch * PunchCurve(t, vibrato, elasticity); };
    return Register(std::make_shared<ShapeTween>(std::move(getter), std::move(setter), shape, duration));
}

std::shared_ptr<ShapeTween> Tweens::Shake(Vector3Getter getter, Vector3Setter setter, float duration,
                                          Vector3 strength, int vibrato) {
    // At least one random key, so there are three keys or more and the index arithmetic below
    // cannot wrap under zero.
    std::vector<Vector3> keys = ShakeOffsets(strength, std::max(1, vibrato));
    auto shape = [keys = std::move(keys)](Vector3 start, float t) {
        // The clamp keeps an overshooting ease inside the key list. With vibrato 10 there are 12
        // keys and 11 segments, so t = 0.5 gives 5.5, halfway between keys 5 and 6.
        float at = std::clamp(t, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
        // At t = 1 the position is the last key itself, and keys[i + 1] would be past the end.
        // Capping i at the last segment makes the blend factor 1 instead, which lands on the
        // closing zero key.
        size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
        return start + Vector3::Lerp(keys[i], keys[i + 1], at - static_cast<float>(i));
    };
    return Register(std::make_shared<ShapeTween>(std::move(getter), std::move(setter), shape, duration));
}

std::shared_ptr<ShapeTween> Tweens::Jump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float height,
                                         int jumps, float duration) {
    jumps = std::max(1, jumps);
    auto shape = [=](Vector3 start, float t) {
        // The hop is added on top of the straight line from start to end, so it also works between
        // different heights. With 2 jumps and a height of 3, t = 0.25 is a quarter of the way
        // along and 3 above the line.
        return Vector3::Lerp(start, end, t) + Vector3{0, height * Hop(t, jumps), 0};
    };
    return Register(std::make_shared<ShapeTween>(std::move(getter), std::move(setter), shape, duration));
}

// Registered while still empty; the caller fills it through the returned pointer.
std::shared_ptr<Sequence> Tweens::NewSequence() { return Register(std::make_shared<Sequence>()); }

std::shared_ptr<Tweener<Vector3>> Tweens::Move(Transform& transform, Vector3 end, float duration) {
    Channel c = WorldPosition(transform);
    return Linked(transform, Register(NewTweener(std::move(c), end, duration)));
}

std::shared_ptr<Tweener<Vector3>> Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    Channel c = LocalPosition(transform);
    return Linked(transform, Register(NewTweener(std::move(c), end, duration)));
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    Channel c = LocalScale(transform);
    return Linked(transform, Register(NewTweener(std::move(c), end, duration)));
}

// A start read as 350 degrees and an end of 10 turn back through 340 degrees, not forward through
// 20.
std::shared_ptr<Tweener<Vector3>> Tweens::Rotate(Transform& transform, Vector3 endEuler, float duration) {
    Channel c = WorldEuler(transform);
    return Linked(transform, Register(NewTweener(std::move(c), endEuler, duration)));
}

std::shared_ptr<Tweener<Vector3>> Tweens::RotateLocal(Transform& transform, Vector3 endEuler, float duration) {
    Channel c = LocalEuler(transform);
    return Linked(transform, Register(NewTweener(std::move(c), endEuler, duration)));
}

std::shared_ptr<PathTween> Tweens::Path(Transform& transform, std::span<const Vector3> points, float duration,
                                        PathType type, int resolution) {
    Channel c = WorldPosition(transform);
    // The getter and setter overload has already registered the tween, so this only adds the link;
    // a second Register would hand it to the manager twice.
    return Linked(transform, Path(c.get, c.set, points, duration, type, resolution));
}

std::shared_ptr<PathTween> Tweens::PathLocal(Transform& transform, std::span<const Vector3> points, float duration,
                                             PathType type, int resolution) {
    Channel c = LocalPosition(transform);
    return Linked(transform, Path(c.get, c.set, points, duration, type, resolution));
}

// Works on the local position, so the punch runs along the parent's axes and the object still
// follows a moving parent.
std::shared_ptr<ShapeTween> Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                                  float elasticity) {
    Channel c = LocalPosition(transform);
    return Linked(transform, Punch(c.get, c.set, punch, duration, vibrato, elasticity));
}

// The punch is added to the scale, not multiplied. From a scale of 1, a punch of 0.2 with vibrato
// 10 reaches 1.19 at t = 0.05.
std::shared_ptr<ShapeTween> Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                               float elasticity) {
    Channel c = LocalScale(transform);
    return Linked(transform, Punch(c.get, c.set, punch, duration, vibrato, elasticity));
}

std::shared_ptr<ShapeTween> Tweens::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                                                  float elasticity) {
    Channel c = LocalEuler(transform);
    return Linked(transform, Punch(c.get, c.set, punch, duration, vibrato, elasticity));
}

std::shared_ptr<ShapeTween> Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength,
                                                  int vibrato) {
    Channel c = LocalPosition(transform);
    return Linked(transform, Shake(c.get, c.set, duration, strength, vibrato));
}

std::shared_ptr<ShapeTween> Tweens::Jump(Transform& transform, Vector3 end, float height, int jumps,
                                         float duration) {
    Channel c = WorldPosition(transform);
    return Linked(transform, Jump(c.get, c.set, end, height, jumps, duration));
}

// Both `end` and the hop height are in the parent's space, so the hops tilt with a rotated parent.
std::shared_ptr<ShapeTween> Tweens::JumpLocal(Transform& transform, Vector3 end, float height, int jumps,
                                              float duration) {
    Channel c = LocalPosition(transform);
    return Linked(transform, Jump(c.get, c.set, end, height, jumps, duration));
}

}  // namespace eng
