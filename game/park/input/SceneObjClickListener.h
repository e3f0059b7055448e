#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/data/RefField.h"
#include "engine/input/BoxCollider2D.h"
#include "game/park/input/IClickInScene.h"

namespace eng {
class Transform;
}

namespace game {

// A tappable box with one click action (a guest waiting to be tapped carries one).
class SceneObjClickListener : public eng::Component, public IClickInScene {
public:
    eng::Ref<eng::BoxCollider2D> body;
    std::function<void()> clickHandler;

    void Awake() override;
    void SetParentAndSetOriginPosToZero(eng::Transform& parent, eng::Vector3 localPos);
    void SetClickArea(float offsetX, float offsetY, float width, float height);
    void AddListener(std::function<void()> action) { clickHandler = std::move(action); }
    void OnClick() override;
    void Free();

    template <class V>
    void Reflect(V& v) {
        v("body", body);
    }
};

}  // namespace game
