#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/park/framework/DeviceBase.h"

namespace game {

class ShoppingCashier;
class ShoppingShelvesUnit;

// The shop as one device: its level opens shelf units (never closing them again) and dresses them; the
// cashier's check-outs pay through it.
class ShoppingShelvesDevice : public DeviceBase {
public:
    static constexpr const char* kNullImg = "null";
    static constexpr const char* kWrongLevelLog = "等级不对";

    std::vector<eng::Ref<ShoppingShelvesUnit>> shelvesList;
    std::vector<eng::Ref<eng::GameObject>> backImgs;
    eng::Ref<ShoppingCashier> cashier;

    parkObjIdEnum deviceId() const override { return parkObjIdEnum::ShopShelves; }
    eng::Vector3 GetPlayCoinEffectPos(Guest* guest) override;
    void OnUpgrade() override;
    void InitShelves();
    void InitProperty();
    void InitAppearance();
    void ShowShelvesUpgradeEffect();
    void ChangeImgAction(eng::GameObject* obj);
    // Number of units that property 36012 opens.
    static int OpenUnitCount(int step);

    template <class V>
    void Reflect(V& v) {
        v("shelvesList", shelvesList);
        v("backImgs", backImgs);
        v("cashier", cashier);
    }

private:
    // The scene names of the current level, one per unit; a shorter list is logged once per call.
    std::vector<std::string> UnitImgNames();
    void HideBackImgs(int level);
};

}  // namespace game
