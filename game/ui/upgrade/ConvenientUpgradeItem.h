/*
 * Declares the row's widgets, bound by name in Reflect, and the state needed to decide on a
 * redraw. Init copies the record and links the row to its dialog; from then on UpdateByState
 * replaces the record and OnCoinChange compares against it. DrawnState and DrawCount let a caller
 * see what was drawn last and how often.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/records/BuildingQuickUpgradeData.h"

namespace game {

class BuildingConfig;
class ConvenientUpgradeDialog;

// One building of the quick-upgrade dialog: an arrow when it can be upgraded now, else what is missing, a lock,
// or its maximum. Tapping a buildable row flies to the building's ring.
class ConvenientUpgradeItem : public eng::Component {
public:
    eng::Ref<eng::Image> itemImage;
    eng::Ref<eng::Image> arrowImage;
    eng::Ref<eng::Image> coinImage;
    eng::Ref<eng::Image> expImage;
    eng::Ref<eng::Image> lockedImage;
    eng::Ref<eng::Text> needValueText;
    eng::Ref<eng::Button> upgradeButton;
    eng::Ref<eng::Image> maxImage;
    eng::Ref<eng::Text> maxText;
    // None until Init; the dialog's search for the ski building compares against it.
    parkObjIdEnum buildingId = parkObjIdEnum::None;

    template <class V>
    void Reflect(V& v) {
        v("itemImage", itemImage);
        v("arrowImage", arrowImage);
        v("coinImage", coinImage);
        v("expImage", expImage);
        v("lockedImage", lockedImage);
        v("needValueText", needValueText);
        v("upgradeButton", upgradeButton);
        v("maxImage", maxImage);
        v("maxText", maxText);
    }

    void Init(const BuildingQuickUpgradeData& data, ConvenientUpgradeDialog* dialog);
    void OnDestroy() override;
    void OnUpgradeButtonClicked();
    ParkObjStateEnum DrawnState() const { return _buildingQuickUpgradeData.state; }
    int DrawCount() const { return _drawCount; }

private:
    void UpdateByState();
    void OnCoinChange();

    // Checked on each tap; without a live dialog the tap does nothing.
    eng::Ref<ConvenientUpgradeDialog> _fatherGameObject;
    // The record on screen, not necessarily what the rules would give at this moment.
    BuildingQuickUpgradeData _buildingQuickUpgradeData;
    const BuildingConfig* _buildingConfig = nullptr;
    bool _isCoinEnoughLastUpdate = false;
    bool _subscribed = false;
    // Grows by one per UpdateByState, the call from Init included.
    int _drawCount = 0;
};

}  // namespace game
