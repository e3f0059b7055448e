#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

struct Touch;

// Turns the frame's touches (the mouse is touch 0) into pointer events on the UI, in the engine's UI step: press on
// the top-most ray-cast target and its handlers up the tree, enter and exit while a finger is down, drags after
// the finger moved pixelDragThreshold pixels, and a click on release over the element that took the press. A drag
// that begins cancels the pending click (the pressed element gets its pointer-up at once).
class EventSystem : public Component {
public:
    static EventSystem* current;
    float pixelDragThreshold = 10;

    // Every UI hit under a screen point, top-most first (only canvases with a ray caster take part).
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether a screen point is on the UI.
    static bool IsPointOverUI(Vector2 screenPoint);
    // Whether the finger is down on the UI.
    bool IsPointerOverGameObject(int pointerId) const;
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // The UI step; the engine calls it once per frame while the component is enabled.
    void Process();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Reflect(V& v) {
        v("pixelDragThreshold", pixelDragThreshold);
    }

private:
    void ProcessTouch(const Touch& touch);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data);
    void Hover(PointerEventData& data, GameObject* target);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    int hook_ = 0;
};

}  // namespace eng
