#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonMesh.h"
#include "engine/data/TemplateFields.h"
#include "engine/render/Renderer.h"

namespace eng {

// What the world skeleton (SkeletonAnimation) and the UI skeleton (SkeletonGraphic) share: skeleton data, the
// posed skeleton, its animation state, the starting skin and animation, and the mesh rebuilt from the pose, which
// it draws as a placeholder figure in the draw list by its own sorting layer and order. The two differ in when
// they advance and rebuild and in the size of their units.
class SkeletonComponent : public Renderer {
public:
    std::string initialSkinName;
    // Played looping (or once) from the start whenever the skeleton is initialised; empty for none.
    std::string animationName;
    bool loop = false;
    float timeScale = 1;

    template <class V>
    void Reflect(V& v) {
        v("skeletonDataAsset", data_);
        v("initialSkinName", initialSkinName);
        v("animationName", animationName);
        v("loop", loop);
        v("timeScale", timeScale);
        ReflectSorting(v);
    }

    // Sets the data and initialises from it.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Called once a template has filled the fields: makes the skeleton and its state for the data read (with
    // room for its names), so that initialising when the object first becomes active needs no memory.
    void FieldsRead() { MakeRoom(); }
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // Builds the skeleton again from its data: the starting skin in the setup pose, every track and state
    // listener dropped, then the starting animation. Without overwrite an initialised skeleton is kept. Safe
    // inside the state's own listeners.
    void Initialize(bool overwrite);
    bool valid() const { return initialized_; }

    // Null until initialised from data.
    Skeleton* skeleton() const { return initialized_ ? skeleton_.get() : nullptr; }
    AnimationState* animationState() const { return initialized_ ? state_.get() : nullptr; }
    const SkeletonMesh& mesh() const { return mesh_; }

    void Awake() override { Initialize(false); }
    // The figure of the last rebuilt mesh; nothing before the first rebuild.
    void Draw(RenderContext& context) const override;

protected:
    // Local units per unit of the skeleton data's size.
    virtual float figureUnit() const { return 1; }
    // Advances the state by deltaTime × timeScale and poses the skeleton.
    void Advance(float deltaTime);
    // The late step's part before a rebuild: a skeleton never advanced since it was initialised advances by 0.
    void EnsureAdvancedOnce();
    void Rebuild();

private:
    // The skeleton and state objects for the data, made once and kept (re-initialising only empties them), and
    // room in the mesh for the data's names.
    void MakeRoom();

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    SkeletonMesh mesh_;
    bool initialized_ = false;
    bool advancedSinceInit_ = false;
};

}  // namespace eng
