#pragma once
#include <string>

#include "game/core/events/EventTypes.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// The buttons of the hunt start window that the sculpture tutorial points at; all null when the window is
// another one.
struct TutorialHuntStartButtons {
    eng::Button* snowSculptureBtn = nullptr;
    eng::Button* funcGoBtn = nullptr;
    eng::Button* closeBtn = nullptr;
};

// What the sculpture tutorial uses of the sculpture hall and of the hunt start window a base opens.
class ITutorialSnowSculpture {
public:
    virtual ~ITutorialSnowSculpture() = default;
    // The base's object; null when the hall has no base of that id.
    virtual eng::GameObject* GetSnowSculptureBaseById(int id) = 0;
    // A tap on the base opens the start window: the base is unlocked and shows no sculpture.
    virtual bool CanOpenHuntByBase(eng::GameObject& base) = 0;
    // The base and its sculpture on that sorting layer, and back on their own.
    virtual void SetSortingLayerForTutorial(eng::GameObject& base, const std::string& layer) = 0;
    virtual void ResumeSortingLayer(eng::GameObject& base) = 0;
    // Raised by the base after a tap that opened the start window; null for an object that is no base.
    virtual PlainEvent* BaseClickEvent(eng::GameObject& base) = 0;
    virtual bool IsHuntStartWindow(eng::GameObject& window) = 0;
    virtual TutorialHuntStartButtons HuntStartButtons(eng::GameObject& window) = 0;
    // The start window's row of buttons stops laying itself out, so lifted buttons keep their places.
    virtual void StopLayoutForTutorial(eng::GameObject& window) = 0;
};

}  // namespace game
