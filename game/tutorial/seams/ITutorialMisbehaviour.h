#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "game/core/events/EventTypes.h"

namespace eng {
class GameObject;
}

namespace game {

// What the bad-behaviour tutorial uses of the guests: its fallen guest with the guest's marker and picture bubble,
// and the fake exclamation mark it shows in the side column.
class ITutorialMisbehaviour {
public:
    using ObjDone = std::function<void(eng::GameObject*)>;

    virtual ~ITutorialMisbehaviour() = default;
    // A guest at the beginner slope's fall point whose only step is the fall; null when none could be made.
    virtual eng::GameObject* GenOneGuestForBadBehaviourTutorial() = 0;
    // Whether the guest is on its fall step now.
    virtual bool IsOnFallStep(eng::GameObject& guest) = 0;
    // Hands over the guest's marker once it exists, or null when it cannot be made.
    virtual void GetBadBehaviourObj(eng::GameObject& guest, ObjDone cb) = 0;
    virtual void PauseForTutorial(eng::GameObject& marker) = 0;
    virtual void ResumeForTutorial(eng::GameObject& marker) = 0;
    // The marker's text effect and bar above the tutorial's mask.
    virtual void TrySetEffectSortingOrderForTutorial(eng::GameObject& marker) = 0;
    virtual eng::Vector3 GetObjPos(eng::GameObject& guest) = 0;
    virtual void SetSortingLayerForTutorial(eng::GameObject& guest, const std::string& sortingLayerName) = 0;
    virtual void SetParentToOrigin(eng::GameObject& guest) = 0;
    // Raised 2 s after the guest got up; null when the guest is not on its fall step.
    virtual PlainEvent* CompleteEventForTutorial(eng::GameObject& guest) = 0;
    // The guest leaves at once.
    virtual void CompleteTutorial(eng::GameObject& guest) = 0;

    // A picture bubble over the guest, kept until removed.
    virtual void ShowBubbleForBadBehaviour(eng::GameObject& guest, const std::string& img, ObjDone complete) = 0;
    virtual void SetBubbleSortingLayer(eng::GameObject& bubble, const std::string& sortingLayerName) = 0;
    virtual void RemoveBubble(eng::GameObject& bubble) = 0;

    // A copy of the exclamation mark under the main page, with a button of its own.
    virtual void CreateFakeBadExclamationMarks(ObjDone complete) = 0;
};

}  // namespace game
