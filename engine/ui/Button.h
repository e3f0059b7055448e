#pragma once
#include "engine/core/Component.h"
#include "engine/data/RefField.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

// Raises onClick when tapped while interactable (its own flag and every canvas group above it).
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ClickEvent onClick;

    bool IsInteractable() const;
    unsigned HandledEvents() const override { return kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit; }
    void OnPointerClick(PointerEventData& data) override;

    template <class V>
    void Reflect(V& v) {
        v("interactable", interactable);
        v("targetGraphic", targetGraphic);
        v("onClick", onClick.persistent);
    }
};

}  // namespace eng
