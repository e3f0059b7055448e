/*
 * Sizes and places a tappable box, runs its stored action on a tap and returns the object to the
 * pool.
 */
#include "game/park/input/SceneObjClickListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/assets/ObjPoolMgr.h"

namespace game {

// A collider already set through the reflected field is kept.
void SceneObjClickListener::Awake() {
    if (!body) body = GetComponent<eng::BoxCollider2D>();
}

void SceneObjClickListener::SetParentAndSetOriginPosToZero(eng::Transform& parent, eng::Vector3 localPos) {
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(localPos);
}

void SceneObjClickListener::SetClickArea(float offsetX, float offsetY, float width, float height) {
    if (!body) return;
    body->offset = {offsetX, offsetY};
    body->size = {width, height};
}

void SceneObjClickListener::OnClick() {
    if (clickHandler) clickHandler();
}

void SceneObjClickListener::Free() {
    // Cleared before the release, so the next user of the pooled object does not inherit this
    // action.
    clickHandler = nullptr;
    ObjPoolMgr::Release(&gameObject());
}

}  // namespace game
