#pragma once
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace game {

// One animated thing filed in the culling grid: the object whose position decides its cell and the skeletons
// switched together.
class SkeGridOptimizeItem : public std::enable_shared_from_this<SkeGridOptimizeItem> {
public:
    static constexpr int kNotFiled = -1;

    eng::Ref<eng::GameObject> body;
    std::vector<eng::Ref<eng::SkeletonAnimation>> skeAnims;
    bool isStatic = false;
    bool isPerformanceMode = false;
    int lastXIndex = kNotFiled;
    int lastYIndex = kNotFiled;

    // A static item files itself 0.1 s of game time later, when a grid exists then; a moving one at its first
    // OnMove.
    static std::shared_ptr<SkeGridOptimizeItem> Create(eng::GameObject& body,
                                                       std::vector<eng::Ref<eng::SkeletonAnimation>> skeAnims,
                                                       bool isStatic);

    void OnMove();
    void Remove();
    void SetPerformanceMode(bool on);
    eng::Vector3 GetPos() const;
    bool IsFiled() const { return lastXIndex != kNotFiled; }
    // Its body and every skeleton are gone.
    bool IsGone() const;
};

}  // namespace game
