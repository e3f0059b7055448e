/*
 * Turns the frame's touches into pointer events on UI objects. While enabled, a hook in the UI
 * phase runs Process, which brings the canvases up to date and then takes each touch through
 * hover, press, move and, at its end, release. The state of a finger lives in pointers_ from its
 * first touch to its release, and the steps pass it on through that entry: Press chooses the click
 * and drag objects, Move can withdraw the click, and Release decides whether it happens.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

EventSystem* EventSystem::current = nullptr;

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    for (GraphicRaycaster* raycaster : GameObject::ObjectsOfType<GraphicRaycaster>())
        raycaster->Raycast(screenPoint, hits);
    // Topmost hit first. The stable sort keeps hits that tie in the order the raycasters reported
    // them.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.DrawsAbove(b); });
    return hits;
}

bool EventSystem::IsPointOverUI(Vector2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerCurrentRaycast.isValid();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    // Stored before the old field is deactivated, so code that runs from there already sees the
    // new selection.
    selected_ = go;
    if (old)
        if (auto* field = old->GetComponent<InputField>()) field->DeactivateInputField();
}

void EventSystem::Awake() { current = this; }

// The system enabled last becomes current. Disabling removes the hook but leaves `current` set
// until the object is destroyed.
void EventSystem::OnEnable() {
    current = this;
    hook_ = Engine::AddHook(FramePhase::UI, [this] { Process(); });
}

void EventSystem::OnDisable() {
    Engine::RemoveHook(hook_);
    hook_ = 0;
}

void EventSystem::OnDestroy() {
    if (current == this) current = nullptr;
}

void EventSystem::Process() {
    // Ray casts need this frame's camera placement and layouts.
    Canvas::SyncAll();
    for (const Touch& touch : Input::Touches()) ProcessTouch(touch);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    // A finger without an entry counts as a new press, even if its Began phase was never seen.
    // This must be tested before the next line, which creates the entry.
    bool began = touch.phase == TouchPhase::Began || !pointers_.count(touch.fingerId);
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.delta = began ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    auto hits = RaycastAll(touch.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();
    Hover(data, target);
    if (began) Press(data);
    Move(data);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Release(data);
        // A lifted finger hovers over nothing, so everything it had entered gets its exit before
        // the entry is dropped.
        Hover(data, nullptr);
        pointers_.erase(touch.fingerId);
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();
    Canvas* canvas = target ? Canvas::Of(*target) : nullptr;
    data.pressEventCamera = canvas ? canvas->camera() : nullptr;
    GameObject* pressed = PointerHandler::ExecuteHierarchy(target, kPointerDown, data);
    // With nobody taking the press, the object that would take the click is remembered, so Release
    // can still match it.
    if (!pressed) pressed = PointerHandler::FindHandler(target, kPointerClick);
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    // A press that finds no handler passes null and so clears the selection.
    SetSelectedGameObject(pressed);
    data.pointerDrag = PointerHandler::FindHandler(target, kDrag);
    // Runs before the first Move of this touch, so the drag object can prepare before any
    // begin-drag event.
    if (GameObject* drag = data.pointerDrag.Get()) PointerHandler::Execute(*drag, kInitializePotentialDrag, data);
}

void EventSystem::Move(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // The drag begins once the finger is far enough from where it was pressed, or at once when the
    // threshold is switched off.
    if (!data.dragging) {
        bool far = Vector2::Distance(data.position, data.pressPosition) >= pixelDragThreshold;
        if (data.useDragThreshold && !far) return;
        PointerHandler::Execute(*drag, kBeginDrag, data);
        data.dragging = true;
    }
    // A drag taken by another object ends the press: a button inside a scrolling list gets its
    // pointer up but no click. When one object handles both, its click stays possible.
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
        PointerHandler::Execute(*pressed, kPointerUp, data);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (data.delta != Vector2{}) PointerHandler::Execute(*drag, kDrag, data);
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* pressed = data.pointerPress.Get();
    if (pressed) PointerHandler::Execute(*pressed, kPointerUp, data);
    // A click needs the release to be over the same click handler that was pressed. The order is
    // pointer up, click, end of drag, and the state is reset only afterwards because the handlers
    // receive it.
    GameObject* clickHandler = PointerHandler::FindHandler(data.pointerCurrentRaycast.gameObject.Get(), kPointerClick);
    if (pressed && pressed == clickHandler && data.eligibleForClick) PointerHandler::Execute(*pressed, kPointerClick, data);
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) PointerHandler::Execute(*drag, kEndDrag, data);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.eligibleForClick = false;
    data.dragging = false;
}

// Exits the objects the pointer left and enters the ones it came to, up to their common ancestor.
void EventSystem::Hover(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter.Get();
    if (old == target) return;
    auto chain = [](GameObject* go) {
        std::vector<GameObject*> out;
        for (; go; go = go->parent()) out.push_back(go);
        return out;
    };
    // Both chains run from the object up to its root. Going from C to D, both children of B, exits
    // C and enters D, while B and its ancestors get no event.
    std::vector<GameObject*> oldChain = chain(old), newChain = chain(target);
    auto shared = [](const std::vector<GameObject*>& list, GameObject* go) {
        return std::find(list.begin(), list.end(), go) != list.end();
    };
    for (GameObject* go : oldChain)
        if (!shared(newChain, go)) PointerHandler::Execute(*go, kPointerExit, data);
    // Changed between the two loops: exit handlers still see the old object, enter handlers the
    // new one.
    data.pointerEnter = target;
    for (GameObject* go : newChain)
        if (!shared(oldChain, go)) PointerHandler::Execute(*go, kPointerEnter, data);
}

}  // namespace eng
