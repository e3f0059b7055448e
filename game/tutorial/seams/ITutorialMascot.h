#pragma once
#include "engine/core/Vector.h"
#include "game/core/events/EventTypes.h"

namespace game {

// What the mascot tutorial uses of the mascot at the entrance.
class ITutorialMascot {
public:
    virtual ~ITutorialMascot() = default;
    // False when the park has no mascot; the other calls then do nothing.
    virtual bool Exists() = 0;
    virtual eng::Vector3 Position() = 0;
    // Raised after every counted tap; null without a mascot.
    virtual PlainEvent* OnClick() = 0;
    virtual void SetCanClick(bool canClick) = 0;
    virtual void SetRemainClickChanceForTutorial(int count) = 0;
    // The mascot with its count and count-down drawn on `layer`, and back on its own layers.
    virtual void SetSortingLayer(const std::string& layer) = 0;
    virtual void ResetSortingLayer() = 0;
};

}  // namespace game
