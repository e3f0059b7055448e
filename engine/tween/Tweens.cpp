#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace eng {
namespace {

float PunchCurve(float t, int vibrato, float elasticity) {
    float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t) * (1 - t);
    return swing < 0 ? swing * elasticity : swing;
}

float Hop(float t, int jumps) {
    if (t >= 1) return 0;
    float u = t * static_cast<float>(jumps);
    u -= std::floor(u);
    return 4 * u * (1 - u);
}

std::vector<Vector3> ShakeOffsets(Vector3 strength, int vibrato, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    std::vector<Vector3> keys{Vector3{}};
    for (int k = 0; k < vibrato; ++k) {
        float fade = 1 - static_cast<float>(k) / static_cast<float>(vibrato);
        float x = unit(random), y = unit(random), z = unit(random);
        keys.push_back(Vector3::Scale(strength, {x, y, z}) * fade);
    }
    keys.push_back(Vector3{});
    return keys;
}

}  // namespace

std::shared_ptr<PathTween> Tweens::Path(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> points,
                                        float duration, PathType type, int resolution) {
    return Register(std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(points), duration,
                                                type, resolution));
}

std::shared_ptr<ShapeTween> Tweens::Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch,
                                          float duration, int vibrato, float elasticity) {
    vibrato = std::max(1, vibrato);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    auto shape = [=](Vector3 start, float t) { return start + punch * PunchCurve(t, vibrato, elasticity); };
    return Register(std::make_shared<ShapeTween>(std::move(getter), std::move(setter), shape, duration));
}

std::shared_ptr<ShapeTween> Tweens::Shake(Vector3Getter getter, Vector3Setter setter, float duration,
                                          Vector3 strength, int vibrato, uint32_t seed) {
    std::vector<Vector3> keys = ShakeOffsets(strength, std::max(1, vibrato), seed);
    auto shape = [keys = std::move(keys)](Vector3 start, float t) {
        float at = std::clamp(t, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
        size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
        return start + Vector3::Lerp(keys[i], keys[i + 1], at - static_cast<float>(i));
    };
    return Register(std::make_shared<ShapeTween>(std::move(getter), std::move(setter), shape, duration));
}

std::shared_ptr<ShapeTween> Tweens::Jump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float height,
                                         int jumps, float duration) {
    jumps = std::max(1, jumps);
    auto shape = [=](Vector3 start, float t) {
        return Vector3::Lerp(start, end, t) + Vector3{0, height * Hop(t, jumps), 0};
    };
    return Register(std::make_shared<ShapeTween>(std::move(getter), std::move(setter), shape, duration));
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return Register(std::make_shared<Sequence>()); }

}  // namespace eng
