#pragma once
#include "game/ui/dev/DevButton.h"

namespace game {

// Meets every park rating condition at once: experience and 9999 of every counted total, saved, then the game
// quits 2 s later so the next start reads them.
class EvaluationUpTest : public DevButton {
public:
    static constexpr int kTimes = 9999;
    static constexpr float kQuitDelay = 2;

    static void FinishAllCondition();

protected:
    void Act() override { FinishAllCondition(); }
};

}  // namespace game
