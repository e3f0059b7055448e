#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/util/SceneInstance.h"

namespace game {

// The guest spawner. Its spawn points are set in the scene; start-up places the camera on the last one on a first
// run. Init will start the automatic spawning once guests exist.
class GuestGenMgr : public SceneInstance<GuestGenMgr> {
public:
    // Where guests appear and leave; never empty in a park scene.
    std::vector<eng::Ref<eng::GameObject>> bornNodeList;

    void Init() {}

    template <class V>
    void Reflect(V& v) {
        v("bornNodeList", bornNodeList);
    }
};

}  // namespace game
