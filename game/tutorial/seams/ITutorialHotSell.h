#pragma once
#include <functional>
#include <string>

#include "game/core/events/EventTypes.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// What the hot-sell tutorial uses of the balloon and of the offer page it opens.
class ITutorialHotSell {
public:
    using BallDone = std::function<void(eng::GameObject* ball)>;

    virtual ~ITutorialHotSell() = default;
    // Brings the balloon in tutorial mode, standing at its hovering spot at once, and hands it over; null when it
    // could not be made.
    virtual void ShowAirBallForTutorial(BallDone ball) = 0;
    virtual void SetBallSortingLayer(eng::GameObject& ball, const std::string& layer) = 0;
    virtual void ResumeBallSortingLayer(eng::GameObject& ball) = 0;
    // The balloon's own tap (opens the offer).
    virtual void ClickBall(eng::GameObject& ball) = 0;
    // Raised when the balloon has flown off and is no longer this showing's (it may come back as a later one);
    // null for an object that is not the balloon.
    virtual PlainEvent* BallGone(eng::GameObject& ball) = 0;
    virtual bool IsHotSellPage(eng::GameObject& window) = 0;
    // Raised when the offer view's opening animation has finished; null for another window.
    virtual PlainEvent* OfferInAnimComplete(eng::GameObject& window) = 0;
    virtual eng::Button* FreeAcceptButton(eng::GameObject& window) = 0;
};

}  // namespace game
