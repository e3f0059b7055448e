#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/state/records/BuildingQuickUpgradeData.h"
#include "game/ui/BubbleAnimCtrl.h"
#include "game/ui/upgrade/ConvenientUpgradeItem.h"

namespace game {

// The quick-upgrade dialog: every building, those that can be upgraded now first, popping in over the main
// page; its mask closes it once the pop-in has ended.
class ConvenientUpgradeDialog : public eng::Component {
public:
    static inline ConvenientUpgradeDialog* instance = nullptr;

    eng::Ref<eng::Button> maskCloseButton;
    eng::Ref<eng::Transform> itemFather;
    eng::Ref<ConvenientUpgradeItem> item;
    eng::Ref<eng::Transform> animContainer;
    bool canClose = false;

    template <class V>
    void Reflect(V& v) {
        v("maskCloseButton", maskCloseButton);
        v("itemFather", itemFather);
        v("item", item);
        v("animContainer", animContainer);
    }

    void Awake() override { instance = this; }
    void OnDestroy() override;
    void Init();
    ConvenientUpgradeItem* GetSkiLowBuildingItemForTutorial();
    const std::vector<eng::Ref<ConvenientUpgradeItem>>& Rows() const { return _rows; }
    // Destroys the dialog at once (a building was chosen).
    void DestroyNow();

private:
    void OnMaskClose();

    BubbleAnimCtrl _bubbleAnimCtrl;
    std::vector<BuildingQuickUpgradeData> _buildingQuickUpgradeDataList;
    std::vector<eng::Ref<ConvenientUpgradeItem>> _rows;
    bool _closing = false;
};

}  // namespace game
