/*
 * Keeps a skin name and the animation name and time that Apply picks from the state's tracks; what
 * is drawn is decided by whoever reads them.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace eng {

// Needs non-null data; skin_ reads it through data_, which is declared first and so already set.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)), skin_(data_->defaultSkin) {
    skin_.reserve(data_->LongestSkinName());
    poseAnimation_.reserve(data_->LongestAnimationName());
}

bool Skeleton::SetSkin(const std::string& skinName) {
    if (!data_->FindSkin(skinName)) {
        Log::Error("Skin not found: " + skinName + " (skeleton " + data_->name + ")");
        return false;
    }
    skin_ = skinName;
    return true;
}

void Skeleton::SetToSetupPose() {
    poseAnimation_.clear();
    poseTime_ = 0;
}

void Skeleton::Apply(const AnimationState& state) {
    const auto& tracks = state.tracks();
    // Goes from the last track down; empty, delayed and kEmptyAnimationName entries let a lower
    // track show.
    for (auto it = tracks.rbegin(); it != tracks.rend(); ++it) {
        const auto& entry = *it;
        if (!entry || entry->delay() > 0 || entry->animationName() == AnimationState::kEmptyAnimationName) continue;
        poseAnimation_ = entry->animationName();
        poseTime_ = entry->AnimationTime();
        return;
    }
    SetToSetupPose();
}

}  // namespace eng
