#pragma once
#include "engine/core/Component.h"
#include "engine/core/Wait.h"

namespace game {

// The fish of the fishing site: every 4 s it jumps out of the water at one of five spots, either way round.
class FishAni : public eng::Component {
public:
    static constexpr float kInterval = 4;

    void Start() override;

private:
    eng::Wait Jump(int step);
};

}  // namespace game
