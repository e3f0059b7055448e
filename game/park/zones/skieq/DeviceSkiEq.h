#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/framework/DeviceBase.h"

namespace game {

// The rental equipment's display: levels 1 to 4 each put one more rack in place, levels 5 to 8 give the racks
// a better look one by one.
class DeviceSkiEq : public DeviceBase {
public:
    static constexpr const char* kLevelOutOfRangeLog = "等级不在范围内";
    static constexpr int kRackNum = 4;

    std::vector<eng::Ref<eng::SpriteRenderer>> skiEqs;

    parkObjIdEnum deviceId() const override { return parkObjIdEnum::LeaseSkiEQ; }
    void Start() override;
    void OnUpgrade() override;
    void InitSkiEq();
    void InitAppearance();
    void SetImg(int level, const std::vector<std::string>& imgInScene);
    void ShowsSkiEqsEffect();
    void ChangeImgAction(eng::GameObject* obj);
    // The rack an upgrade to this level presents; -1 outside 1..8.
    static int RackOfLevel(int level);

    template <class V>
    void Reflect(V& v) {
        v("skiEqs", skiEqs);
    }
};

}  // namespace game
