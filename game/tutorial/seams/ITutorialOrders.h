#pragma once
#include <string>

#include "game/core/events/EventTypes.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// What the order tutorial uses of the order office (building 20100) and the order window.
class ITutorialOrders {
public:
    virtual ~ITutorialOrders() = default;
    // The office in the park; null when the park has none.
    virtual eng::GameObject* Office() = 0;
    // Raised by the office's own tap before it opens the window.
    virtual PlainEvent* OfficeClickEvent() = 0;
    virtual void SetOfficeLockedLookLayer(const std::string& layer) = 0;
    virtual void ResumeOfficeLockedLookLayer() = 0;
    virtual void SetOfficeLayer(const std::string& layer) = 0;
    virtual void ResumeOfficeLayer() = 0;
    // The camera onto the office, then its build effect under a 5 s screen lock.
    virtual void UnLockAndViewEffect() = 0;
    virtual bool IsOrderWindow(eng::GameObject& window) = 0;
    // A random tile of the window's board; null when the board is empty.
    virtual eng::GameObject* GetRandomOrderItem(eng::GameObject& window) = 0;
    // Marks the tile current, its order filling the details panel.
    virtual void SelectOrderItem(eng::GameObject& tile) = 0;
    virtual eng::GameObject* Particulars(eng::GameObject& window) = 0;
    virtual eng::Button* ExitBtn(eng::GameObject& window) = 0;
};

}  // namespace game
