#pragma once
#include "game/core/util/LogUtil.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/tutorial/seams/ITutorialHotSell.h"

namespace game {

// Until the hot sell is wired: no balloon is made (the callback hears null) and no window is the offer.
class TutorialHotSellUnwired : public ITutorialHotSell {
public:
    void ShowAirBallForTutorial(BallDone ball) override {
        LogUtil::LogErr("tutorial: the hot sell is not wired");
        if (ball) ball(nullptr);
    }
    void SetBallSortingLayer(eng::GameObject&, const std::string&) override {}
    void ResumeBallSortingLayer(eng::GameObject&) override {}
    void ClickBall(eng::GameObject&) override {}
    PlainEvent* BallGone(eng::GameObject&) override { return nullptr; }
    bool IsHotSellPage(eng::GameObject&) override { return false; }
    PlainEvent* OfferInAnimComplete(eng::GameObject&) override { return nullptr; }
    eng::Button* FreeAcceptButton(eng::GameObject&) override { return nullptr; }
};

template <>
struct TutorialUnwiredDefault<ITutorialHotSell> {
    using type = TutorialHotSellUnwired;
};

}  // namespace game
