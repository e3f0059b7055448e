#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {

// A boot object's component: keeps its root across scene loads and, when started, loads the named scene.
class SceneSwitch : public Component {
public:
    std::string scene;
    bool keepAcrossLoads = true;

    void Awake() override;
    void Start() override;

    template <class V>
    void Reflect(V& v) {
        v("scene", scene);
        v("keepAcrossLoads", keepAcrossLoads);
    }
};

}  // namespace eng
