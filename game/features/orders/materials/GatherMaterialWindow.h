#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/materials/GatherMaterialItemMgr.h"
#include "game/features/orders/materials/GatherMaterialPlaceMgr.h"
#include "game/core/records/MaterialZoneIdEnum.h"

namespace game {

class GatherMaterialArchitecture;

// Where the player works one gathering zone: its materials, its pits with the countdown to the last working one,
// collect-all and finish-all (for a rewarded ad, five times a day per zone).
class GatherMaterialWindow : public WindowBase {
public:
    static constexpr int kAdPlacement = 8;  // GatherMaterialAllGain

    eng::Ref<GatherMaterialItemMgr> GmItemMgr;
    eng::Ref<GatherMaterialPlaceMgr> gmpMgr;
    eng::Ref<eng::Transform> gatherMaterialContainer;
    eng::Ref<eng::Button> freeQuickBtn;
    eng::Ref<eng::Button> unFreeQuickBtn;
    eng::Ref<eng::Button> doNotBtn;
    MaterialZoneIdEnum zoneId = MaterialZoneIdEnum::None;
    eng::Ref<GatherMaterialArchitecture> architecture;
    eng::Ref<eng::Button> gainBtn;
    bool isShowAdButton = false;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("GmItemMgr", GmItemMgr);
        v("gmpMgr", gmpMgr);
        v("gatherMaterialContainer", gatherMaterialContainer);
        v("freeQuickBtn", freeQuickBtn);
        v("unFreeQuickBtn", unFreeQuickBtn);
        v("doNotBtn", doNotBtn);
        v("gainBtn", gainBtn);
    }

    void Init(MaterialZoneIdEnum zone);
    void TransIn() override;
    void OnCloseMaskBtn() override;
    void Remove() override;

    void OnPlaceItemGain(int id);
    void OnGainMaterial();
    void RefreshViewBtn();
    void OnFreeQuick();
    void OnUnFreeQuick();
    void OnDoNotBtn(const std::string& key);
    void ViewUnFreeQuickBtnObj();
    void ViewDoNotBtnObj(const std::string& key);
    void ViewFreeQuickBtnObj();
    // After a material view started a gathering in the pit.
    void OnGatherStarted(int pitId);

    GatherMaterialItem* GetFirstMaterialItemForTutorial() const { return GmItemMgr ? GmItemMgr->GetFirstItem() : nullptr; }
    GatherMaterialPlaceMgr* GetMaterialBoardLForTutorial() const { return gmpMgr.Get(); }

private:
    void AfterForcedCompletion();
    eng::Vector3 GainPos() const;
    static void ShowButton(const eng::Ref<eng::Button>& button, bool shown);
};

}  // namespace game
