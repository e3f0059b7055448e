#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "engine/data/RefField.h"
#include "engine/input/BoxCollider2D.h"
#include "game/park/input/IClickInScene.h"

namespace eng {
class Transform;
}

namespace game {

// A tappable box with one click action (a guest waiting to be tapped carries one). The park's copies are pooled
// under the template's address (warmed before play); Free gives one back without its action.
class SceneObjClickListener : public eng::Component, public IClickInScene {
public:
    static constexpr const char* kPoolKey = "Gizmos/SceneObjClickHandler.prefab";

    eng::Ref<eng::BoxCollider2D> body;
    eng::SmallFunction<void()> clickHandler;

    void Awake() override;
    void SetParentAndSetOriginPosToZero(eng::Transform& parent, eng::Vector3 localPos);
    void SetClickArea(float offsetX, float offsetY, float width, float height);
    void AddListener(eng::SmallFunction<void()> action) { clickHandler = std::move(action); }
    void OnClick() override;
    void Free();

    template <class V>
    void Reflect(V& v) {
        v("body", body);
    }
};

}  // namespace game
