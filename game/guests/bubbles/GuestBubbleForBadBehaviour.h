#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
class Transform;
}

namespace game {

// The picture bubble over a guest after a misbehaviour ("Happy" when the player helped).
class GuestBubbleForBadBehaviour : public eng::Component {
public:
    static constexpr float kLocalHeight = 1.5f;
    eng::Ref<eng::SpriteRenderer> sprite;
    std::function<void()> clickHandler;

    template <class V>
    void Reflect(V& v) {
        v("sprite", sprite);
    }

    // autoDelayRemove: seconds until it removes itself; 0 keeps it until its owner removes it.
    void Init(const std::string& img, eng::Transform* parent, std::function<void()> handler, float autoDelayRemove);
    void OnClick() {
        if (clickHandler) clickHandler();
    }
    void Remove();
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    void SetSortingLayer(const std::string& layerName);
};

}  // namespace game
