/*
 * Ties type names to the engine's component classes in TypeRegistry, one call per class. The
 * template argument selects the class and the string is the name it is registered under, so the
 * two must be kept matched by hand.
 */
#include "engine/data/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/SceneSwitch.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace eng {

// Renaming a class leaves its string free to stay as it is; changing the string breaks data that
// still uses the old name.
void RegisterEngineTypes() {
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<TextMesh>("TextMesh");
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    TypeRegistry::Register<SceneSwitch>("SceneSwitch");
    TypeRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    TypeRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    TypeRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace eng
