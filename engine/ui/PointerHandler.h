#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

enum PointerEvent : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerEnter = 1u << 3,
    kPointerExit = 1u << 4,
    kInitializePotentialDrag = 1u << 5,
    kBeginDrag = 1u << 6,
    kDrag = 1u << 7,
    kEndDrag = 1u << 8,
};

// Implemented by components that react to the pointer. HandledEvents says which events a component takes: an
// event goes to the nearest object, from the one under the pointer up, that has an enabled component taking it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual unsigned HandledEvents() const = 0;

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}

    // Sends the event to every enabled component of the object that takes it; false when none does.
    static bool Execute(GameObject& go, PointerEvent event, PointerEventData& data);
    // The object, from `from` up, with an enabled component taking the event.
    static GameObject* FindHandler(GameObject* from, PointerEvent event);
    // Sends the event to FindHandler's object and returns it (null when nothing takes it).
    static GameObject* ExecuteHierarchy(GameObject* from, PointerEvent event, PointerEventData& data);
};

}  // namespace eng
