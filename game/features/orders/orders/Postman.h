#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/tween/PathTween.h"
#include "game/features/orders/orders/Direction.h"

namespace game {

// The courier: walks from the order office's door to the first guest spawn point and goes. Seen from the front or
// from the back, mirrored to face left or right, and drawn in front of what stands higher up.
class Postman : public eng::Component {
public:
    using Action = std::function<void()>;

    eng::Ref<eng::Renderer> frontMeshRenderer;
    eng::Ref<eng::Renderer> backMeshRenderer;
    eng::Ref<eng::SkeletonAnimation> frontSke;
    eng::Ref<eng::SkeletonAnimation> backSke;
    eng::Ref<eng::Transform> body;
    Direction lastFacingDirection = Direction::None;
    Direction facingDirection = Direction::None;
    eng::Ref<eng::SkeletonAnimation> activeSke;

    template <class V>
    void Reflect(V& v) {
        v("frontSke", frontSke);
        v("backSke", backSke);
        v("body", body);
    }

    void Init();
    void MoveToLeavePark();
    void Move(const std::vector<eng::Vector3>& path, Action complete, Action stepComplete);
    void PlayWalkAnim();
    static float GetMoveSpeed();
    void MoveComplete();
    bool FaceToPos(eng::Vector3 pos);
    bool UpdateFacing(bool forceUpdate);
    bool FaceByDirection(Direction direction);
    void FaceToRight();
    void FaceToLeft();
    bool GetIsFacingLeft() const;
    void UpdateSortingOrder();
    int CurSortingOrder() const { return _curSortingOrder; }

private:
    void ShowSkeleton(bool front);
    void OnWaypoint(const std::vector<eng::Vector3>& path, const Action& stepComplete);

    eng::Ref<eng::Renderer> _activeMeshRenderer;
    int _curSortingOrder = 0;
    std::shared_ptr<eng::PathTween> _tweener;
    size_t _nextPoint = 0;
};

}  // namespace game
