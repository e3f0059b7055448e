#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/zones/playsnow/SkiRing.h"

namespace game {


// The snow tubes (34150): three tubes while unlocked, the locked-tubes object otherwise.
class SkiRingDevice : public DeviceBase {
public:
    std::vector<eng::Ref<SkiRing>> _skiRingList;
    eng::Ref<eng::GameObject> lockedSkiRing;

    parkObjIdEnum deviceId() const override { return parkObjIdEnum::SkiRing; }
    void Init() override;
    void InitAppearance();
    void SetUnlockShow(bool isUnlocked);
    // A free tube, uniformly at random; null when all are taken.
    SkiRing* GetOneRandomEmptySkiRing();
    // One request that presents each tube in turn.
    void OnUpgrade() override;
    void ChangeImgAction(eng::GameObject* obj);

    template <class V>
    void Reflect(V& v) {
        v("_skiRingList", _skiRingList);
        v("lockedSkiRing", lockedSkiRing);
    }

private:
    std::string FirstImage();

    std::vector<SkiRing*> _keptFree;  // the pick's list, kept from pick to pick
};

}  // namespace game
