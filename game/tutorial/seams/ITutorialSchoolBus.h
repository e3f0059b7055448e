#pragma once
#include <functional>
#include <string>

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// What the school-bus tutorial uses of the bus and of the offer window it opens.
class ITutorialSchoolBus {
public:
    using BusDone = std::function<void(eng::GameObject* bus)>;

    virtual ~ITutorialSchoolBus() = default;
    // Sends a bus at once in tutorial mode and hands it over once it stands at its stop.
    virtual void StartSchoolGuestEventNowForTutorial(BusDone busStop) = 0;
    virtual void SetBusSortingLayer(eng::GameObject& bus, const std::string& layer) = 0;
    virtual void ResumeBusSortingLayer(eng::GameObject& bus) = 0;
    // The bus's own tap (opens the offer window).
    virtual void ClickBus(eng::GameObject& bus) = 0;
    // A bus still waiting for its answer drives off as a refused one does; a bus already answered goes its way.
    virtual void SendBusAway(eng::GameObject& bus) = 0;
    virtual bool IsSchoolGuestAdWindow(eng::GameObject& window) = 0;
    virtual eng::Button* FreeButton(eng::GameObject& window) = 0;
};

}  // namespace game
