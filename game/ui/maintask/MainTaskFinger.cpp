/*
 * Attaches a pointing finger to a parent, sets how it is drawn and takes it away again; the
 * delayed removal and a direct one both end in Remove.
 */
#include "game/ui/maintask/MainTaskFinger.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

void MainTaskFinger::SetPrent(eng::Transform* parent, eng::Vector3 localPos) {
    transform().SetParent(parent, false);
    // Set after the parent, since the position is meant relative to the new one.
    transform().SetLocalPosition(localPos);
}

void MainTaskFinger::SetSortingLayer(const std::string& sortingLayer) {
    if (auto* canvas = GetComponent<eng::Canvas>()) canvas->sortingLayerName = sortingLayer;
}

void MainTaskFinger::DestroyCanvasAndFollowParentSortingLayer() {
    if (auto* canvas = GetComponent<eng::Canvas>()) eng::Object::Destroy(canvas);
}

void MainTaskFinger::SetAutoDestroy(float delayTime) {
    if (!TimeMgr::instance) return;
    // The finger may be removed before the delay ends; the Ref then yields null and the call does
    // nothing.
    eng::Ref<MainTaskFinger> self(this);
    TimeMgr::instance->DelayDo(delayTime, [self] {
        if (MainTaskFinger* finger = self.Get()) finger->Remove();
    });
}

void MainTaskFinger::Remove() {
    if (hasRemove) return;
    // Set before Destroy, so a second call stops at the check above.
    hasRemove = true;
    try {
        eng::GameObject::Destroy(&gameObject());
    } catch (const std::exception& e) {
        LogUtil::LogWarn(std::string("finger: ") + e.what());
    }
}

}  // namespace game
