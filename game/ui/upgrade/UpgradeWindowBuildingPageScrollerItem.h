/*
 * Declares the row component for one building, whose references are exposed by name through
 * Reflect and whose content is set by a single Init call from its owner. The row doesn't follow
 * later changes: it shows the unlock state read at Init.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class BuildingConfig;
class BuildingDTO;
class WindowBase;

// One building of the upgrade window's building tab: picture, name and description once unlocked, and the
// button that opens its detail window.
class UpgradeWindowBuildingPageScrollerItem : public eng::Component {
public:
    eng::Ref<eng::Image> buildingItemImage;
    eng::Ref<eng::Text> buildingItemNameText;
    eng::Ref<eng::Text> buildingItemDescText;
    eng::Ref<eng::Button> buildingDetailButton;
    eng::Ref<eng::GameObject> unlockPart;
    eng::Ref<eng::GameObject> canNotUnlockPart;

    template <class V>
    void Reflect(V& v) {
        v("buildingItemImage", buildingItemImage);
        v("buildingItemNameText", buildingItemNameText);
        v("buildingItemDescText", buildingItemDescText);
        v("buildingDetailButton", buildingDetailButton);
        v("unlockPart", unlockPart);
        v("canNotUnlockPart", canNotUnlockPart);
    }

    // The row keeps the address of buildingConfig, so the config must outlive it.
    void Init(const BuildingConfig& buildingConfig, WindowBase* window);
    void OnDetailButton();

private:
    // Null until Init, which is why OnDetailButton tests it first.
    const BuildingConfig* _buildingConfig = nullptr;
    std::shared_ptr<BuildingDTO> _buildingDTO;
    // Checked at each tap for a window that is closing.
    eng::Ref<WindowBase> _window;
};

}  // namespace game
