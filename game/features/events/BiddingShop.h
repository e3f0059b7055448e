#pragma once
#include "engine/core/Component.h"
#include "game/park/input/IClickInScene.h"

namespace game {

// The bidding shop; tappable while a contract is signed, it opens the wait or the collect window.
class BiddingShop : public eng::Component, public IClickInScene {
public:
    bool canClick = false;
    void OnClick() override;
};

}  // namespace game
