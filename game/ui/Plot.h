#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace game {

// The intro story played over the park on a first run, the root of the "Plot.prefab" template. Init keeps the
// completion for the story's end; the story's pages are still to come, so nothing plays yet.
class Plot : public eng::Component {
public:
    using Action = std::function<void()>;

    void Init(Action complete) { complete_ = std::move(complete); }

private:
    Action complete_;
};

}  // namespace game
