#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/ui/upgrade/QuickUpdateCanvasPropertyUpgradeButton.h"

namespace game {

class BuildingConfig;

// The quick-upgrade ring over a building: one button per upgradable property on the upper half circle,
// appearing one after another; a press outside them closes the ring. It holds the main page while it exists and
// takes one upgrade per opening.
class QuickUpdateCanvas : public eng::Component {
public:
    static inline QuickUpdateCanvas* instance = nullptr;
    static constexpr float kButtonInterval = 0.05f;

    eng::Ref<eng::Image> bottomImage;
    eng::Ref<QuickUpdateCanvasPropertyUpgradeButton> propertyUpgradeButton;
    eng::Ref<eng::Transform> propertyUpgradeButtonFather;

    template <class V>
    void Reflect(V& v) {
        v("bottomImage", bottomImage);
        v("propertyUpgradeButton", propertyUpgradeButton);
        v("propertyUpgradeButtonFather", propertyUpgradeButtonFather);
    }

    void Awake() override;
    void OnDestroy() override;

    void Init(parkObjIdEnum parkObjId);
    void CreateButtons();
    void FadeAllButton();
    void HighLightGameObject();
    void OnBottomPressed();
    // Ends the ring (after an upgrade's stars, or a press outside the buttons).
    void Close();
    // Called by a button whose upgrade was accepted: from then on the ring takes no taps.
    void OnUpgradeAccepted() { _upgraded = true; }
    bool TakesTaps() const { return !_upgraded; }

    float GetItemDistance() const;
    static float GetCanvasRotation() { return 0; }
    // The button offsets from the centre for `count` properties at `radius`, property 0 first (the left end).
    static std::vector<eng::Vector2> ButtonOffsets(int count, float radius);
    QuickUpdateCanvasPropertyUpgradeButton* GetSkiLowBeltSpeedItemForTutorial();
    const std::vector<eng::Ref<QuickUpdateCanvasPropertyUpgradeButton>>& Buttons() const { return _buttons; }
    eng::Vector3 BuildingPosition() const { return _buildingPosition; }

private:
    void CreateButton(size_t index);
    void SetHighlightLayer(const char* layer);

    std::vector<eng::Ref<eng::GameObject>> _updateGameObjects;
    parkObjIdEnum _parkObjIdEnum = parkObjIdEnum::None;
    const BuildingConfig* _buildingConfig = nullptr;
    eng::Vector3 _buildingPosition;
    std::vector<eng::Vector2> _offsets;
    std::vector<eng::Ref<QuickUpdateCanvasPropertyUpgradeButton>> _buttons;
    bool _upgraded = false;
    bool _closed = false;
};

}  // namespace game
