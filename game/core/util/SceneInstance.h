#pragma once
#include "engine/core/Component.h"

namespace game {

// Base of the scene components that other managers find through their one static instance: recorded when the
// component is created, cleared when it is destroyed.
template <class T>
class SceneInstance : public eng::Component {
public:
    static inline T* instance = nullptr;

    void Awake() override { instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
