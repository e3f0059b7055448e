#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A cell of the zone page: the picture of a building or device of the new zone, its kind badge and its name.
class CongratulateUnlockZoneWindowSubItem : public eng::Component {
public:
    eng::Ref<eng::Image> itemImage;
    eng::Ref<eng::GameObject> buildingClassImage;
    eng::Ref<eng::GameObject> deviceClassImage;
    eng::Ref<eng::Text> itemNameText;

    template <class V>
    void Reflect(V& v) {
        v("itemImage", itemImage);
        v("buildingClassImage", buildingClassImage);
        v("deviceClassImage", deviceClassImage);
        v("itemNameText", itemNameText);
    }

    void ShowBuilding(const std::string& img, const std::string& nameKey);
    void ShowDevice(const std::string& img, const std::string& nameKey);

private:
    void Show(bool building, const std::string& nameKey);
};

}  // namespace game
