/*
 * Shows a picture over a parent transform, with an optional tap handler and a timed removal. The
 * picture and the timer may both come back after the bubble has gone, so each holds a reference
 * that it checks before use.
 */
#include "game/guests/bubbles/GuestBubbleForBadBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/time/TimeMgr.h"

namespace game {

void GuestBubbleForBadBehaviour::Init(const std::string& img, eng::Transform* parent, std::function<void()> handler,
                                      float autoDelayRemove) {
    transform().SetParent(parent, false);
    transform().SetLocalPosition({0, kLocalHeight, 0});
    eng::Ref<GuestBubbleForBadBehaviour> self(this);
    if (sprite) {
        TexMgr::Instance().LoadGuestBubbleTexByName(img, [self](std::shared_ptr<eng::Sprite> loaded) {
            GuestBubbleForBadBehaviour* bubble = self.Get();
            if (bubble && bubble->sprite && loaded) bubble->sprite->sprite = std::move(loaded);
        });
    }
    clickHandler = std::move(handler);
    // Remove doesn't cancel this delay; a bubble removed earlier is caught by the reference check
    // here or the destroyed check in Remove. A delay of 0 starts no timer.
    if (autoDelayRemove != 0 && TimeMgr::instance)
        TimeMgr::instance->DelayDo(autoDelayRemove, [self] {
            if (GuestBubbleForBadBehaviour* bubble = self.Get()) bubble->Remove();
        });
}

void GuestBubbleForBadBehaviour::Remove() {
    if (!isDestroyed()) eng::Object::Destroy(&gameObject());
}

void GuestBubbleForBadBehaviour::SetSortingLayer(const std::string& layerName) {
    for (eng::SpriteRenderer* r : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
        r->sortingLayerName = layerName;
}

}  // namespace game
