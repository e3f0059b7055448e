#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/time/IntervalTimer.h"

namespace game {

// Shows, once a second, how many guests the camera sees and how many are in the park. Hidden without the
// developer tools.
class GuestNumDetector : public eng::Component {
public:
    static constexpr float kInterval = 1;

    eng::Ref<eng::Text> text;
    std::string originText;

    template <class V>
    void Reflect(V& v) {
        v("text", text);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::shared_ptr<IntervalTimer> _timer;
};

}  // namespace game
