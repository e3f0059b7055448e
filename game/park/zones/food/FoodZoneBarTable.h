#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/framework/KeptHandleResults.h"
#include "game/state/records/GuestHandleWithPosResult.h"

namespace game {

// The bar table: guests stand at its open places for a drink and pay at once. Two places open per two levels.
class FoodZoneBarTable : public DeviceBase {
public:
    static constexpr float kDrinkSeconds = 1.4f;

    std::vector<eng::Ref<PathFindingNode>> handlePosPoint;
    eng::Ref<eng::SpriteRenderer> barTableSpriteRenderer;
    bool isUnlocked = false;
    float duration = kDrinkSeconds;
    BigNumber price;
    std::vector<PathFindingNode*> point;

    parkObjIdEnum deviceId() const override { return parkObjIdEnum::BarTable; }
    void InitBarTable();
    // A random open place; null while the bar is locked or has none.
    PathFindingNode* GetInteractPoint() const;
    float GetDuration() const { return duration; }
    std::shared_ptr<GuestHandleWithPosResult> TrySit(Guest* guest, const PathFindingNode& node);
    void SetUnLock(bool isUnLocked);
    void OnUpgrade() override;

    template <class V>
    void Reflect(V& v) {
        v("handlePosPoint", handlePosPoint);
        v("barTableSpriteRenderer", barTableSpriteRenderer);
    }

private:
    void ComputePoints();
    void SetAppearance();
    void ChangeImg();

    KeptHandleResults<GuestHandleWithPosResult> _drinks;
};

}  // namespace game
