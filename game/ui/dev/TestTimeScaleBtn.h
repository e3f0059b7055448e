#pragma once
#include "game/ui/dev/DevButton.h"

namespace game {

// Sets the game's time scale (1, 2, 10, ... as the scene chooses).
class TestTimeScaleBtn : public DevButton {
public:
    int timeScale = 1;

    template <class V>
    void Reflect(V& v) {
        v("timeScale", timeScale);
    }

protected:
    void Act() override;
};

}  // namespace game
