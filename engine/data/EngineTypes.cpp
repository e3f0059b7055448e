#include "engine/data/EngineTypes.h"

#include "engine/data/SceneSwitch.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace eng {

void RegisterEngineTypes() {
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<TextMesh>("TextMesh");
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    TypeRegistry::Register<SceneSwitch>("SceneSwitch");
}

}  // namespace eng
