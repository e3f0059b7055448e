#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/guests/ski/SkiAniMgr.h"

namespace game {

class ISkiRingGuest;
class SkiRingDevice;

// One snow tube: taken by a guest from its choice until it is back at its start after the run; the run plays on
// the tube's own ski rig ("ski_ring" + its number), and the clip's end event ends the ride.
class SkiRing : public eng::Component {
public:
    int skiRingId = 1;
    bool _isUsing = false;
    eng::Ref<eng::GameObject> startSkiPosition;
    eng::Ref<eng::GameObject> endSkiPosition;
    eng::Ref<SkiAniMgr> skiAniMgr;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    ISkiRingGuest* _guest = nullptr;
    SkiRingDevice* _device = nullptr;

    // Its rider rides under it: room for one from the start.
    void Awake() override {
        _dropped.assign(1, &gameObject());
        transform().ReserveChildren(1);
    }
    void UseSkiRing() { _isUsing = true; }
    void ReleaseSkiRing() { _isUsing = false; }
    bool IsUsing() const { return _isUsing; }
    eng::Vector3 GetSkiRingPosition() const;
    // Back at its start, its rig off.
    void PlaceAtStart();
    void Ski(ISkiRingGuest* guest);
    void OnSkiEnd();
    void InitAppearance(std::shared_ptr<eng::Sprite> sprite);
    // The run a tube number plays.
    static SkiAniEnum RunOf(int ringId);
    void DropGuest(ISkiRingGuest* guest);

    template <class V>
    void Reflect(V& v) {
        v("skiRingId", skiRingId);
        v("startSkiPosition", startSkiPosition);
        v("endSkiPosition", endSkiPosition);
        v("skiAniMgr", skiAniMgr);
        v("spriteRenderer", spriteRenderer);
    }

private:
    std::vector<eng::GameObject*> _dropped;  // the tube itself, dropped back in at its start after each ride
};

}  // namespace game
