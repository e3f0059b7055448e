#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/UpdateDeviceDesc.h"

namespace game {

// A value row of the device window: an icon, what changes and by how much, both texts in one colour.
class DeviceDetailWindowItem : public eng::Component {
public:
    eng::Ref<eng::Image> itemImage;
    eng::Ref<eng::Text> itemDescText;
    eng::Ref<eng::Text> itemValueText;

    template <class V>
    void Reflect(V& v) {
        v("itemImage", itemImage);
        v("itemDescText", itemDescText);
        v("itemValueText", itemValueText);
    }

    // `desc` is a localisation key.
    void Init(const UpdateDeviceDesc& desc, eng::Color color);
    static eng::Color ColorOf(int textColor);

private:
    UpdateDeviceDesc _updateDeviceDesc;
};

}  // namespace game
