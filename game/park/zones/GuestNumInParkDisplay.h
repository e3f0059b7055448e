#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/TextMesh.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// "count/capacity" over the way-out changing room; an overfull park shows the capacity on both sides.
class GuestNumInParkDisplay : public eng::Component {
public:
    eng::Ref<eng::TextMesh> text;

    void Awake() override;
    void OnDestroy() override;
    void Init() { UpdateDisplay(); }
    void UpdateDisplay();

    template <class V>
    void Reflect(V& v) {
        v("text", text);
    }

private:
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);
};

}  // namespace game
