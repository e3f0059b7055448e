/*
 * Ties a skeleton to its animation state: Initialize sets both up, Advance moves the state and
 * poses the skeleton from it, and Rebuild copies that pose into the mesh, which is what Draw
 * shows. A pose change therefore stays unseen until the next Rebuild.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/anim/SkeletonFigure.h"

namespace eng {

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Both objects were made for the old data, so MakeRoom must build new ones.
    skeleton_.reset();
    state_.reset();
    initialized_ = false;
    Initialize(true);
}

void SkeletonComponent::MakeRoom() {
    if (!data_) return;
    if (!state_) state_ = std::make_unique<AnimationState>(data_);
    if (!skeleton_) skeleton_ = std::make_unique<Skeleton>(data_);
    mesh_.skin.reserve(data_->LongestSkinName());
    mesh_.animation.reserve(data_->LongestAnimationName());
}

void SkeletonComponent::Initialize(bool overwrite) {
    if (!data_ || (valid() && !overwrite)) return;
    // The state object stays (only emptied), so a listener that re-initialises does not pull it from under the
    // Update that called it.
    MakeRoom();
    // Must precede SetAnimation, or the starting animation would be emptied too.
    state_->Reset();
    initialized_ = true;
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    skeleton_->SetToSetupPose();
    advancedSinceInit_ = false;
    if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
}

void SkeletonComponent::Advance(float deltaTime) {
    if (!valid()) return;
    // Set before the update, so that a listener re-initialising during it can clear the flag for
    // good.
    advancedSinceInit_ = true;
    state_->Update(deltaTime * timeScale);
    skeleton_->Apply(*state_);
}

void SkeletonComponent::EnsureAdvancedOnce() {
    if (valid() && !advancedSinceInit_) Advance(0);
}

void SkeletonComponent::Draw(RenderContext& context) const {
    if (!valid() || mesh_.builds == 0) return;
    SkeletonFigure::Draw(context, transform(), *data_, mesh_, figureUnit());
}

void SkeletonComponent::Rebuild() {
    if (!valid()) return;
    mesh_.skin = skeleton_->skinName();
    mesh_.animation = skeleton_->poseAnimation();
    mesh_.time = skeleton_->poseTime();
    ++mesh_.builds;
}

}  // namespace eng
