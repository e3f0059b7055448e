#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"

namespace eng {

// One posed instance of skeleton data: its skin and the pose last applied from an animation state (which
// animation, at which time). The setup pose is no animation at all. It has room for the data's longest skin and
// animation names from the start, so changing either needs no memory.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }
    const std::string& skinName() const { return skin_; }
    // An unknown skin logs an error and keeps the current one.
    bool SetSkin(const std::string& skinName);
    void SetToSetupPose();
    // Poses the skeleton from the highest track that plays an animation.
    void Apply(const AnimationState& state);

    // Empty in the setup pose.
    const std::string& poseAnimation() const { return poseAnimation_; }
    float poseTime() const { return poseTime_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::string poseAnimation_;
    float poseTime_ = 0;
};

}  // namespace eng
