#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace game {

class Guest;
class PathFindingNode;

// Litter a guest threw at a spot; it carries a marker of its own and goes when that marker completes.
class Rubbish : public eng::Component {
public:
    static constexpr float kBarHeight = 0.7f;
    PathFindingNode* pathFindingNode = nullptr;

    template <class V>
    void Reflect(V&) {}

    void Init(eng::Vector3 originPos, Guest* guest, PathFindingNode* node);
    void OnComplete();
    void PlayJumpAction() {}
};

}  // namespace game
