/*
 * Connects the hot-sell tutorial to the floating ball and the offer page. ShowAirBallForTutorial
 * delivers the ball as a game object, and the other ball calls take that object back and find its
 * component again. Page calls go through OfferOf, except the window test, and give null when a
 * link in the chain is absent.
 */
#include "game/startup/TutorialHotSellAdapter.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/tutorial/seams/TutorialHotSellUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

// The offer is a separate object referenced by the page, so a valid page can still give null here.
HotSellPage1* OfferOf(eng::GameObject& window) {
    auto* page = window.GetComponent<HotSellPage>();
    return page ? page->hotSellPage1.Get() : nullptr;
}

class TutorialHotSellAdapter : public ITutorialHotSell {
public:
    // The ball arrives through the callback, as null if none was made; an empty callback is
    // accepted.
    void ShowAirBallForTutorial(BallDone ball) override {
        HotSellMgr::Instance().ShowAirBallForTutorial([ball](HotSellAirBall* made) {
            if (ball) ball(made ? &made->gameObject() : nullptr);
        });
    }
    void SetBallSortingLayer(eng::GameObject& ball, const std::string& layer) override {
        if (auto* b = ball.GetComponent<HotSellAirBall>()) b->SetSortingLayer(layer);
    }
    void ResumeBallSortingLayer(eng::GameObject& ball) override {
        if (auto* b = ball.GetComponent<HotSellAirBall>()) b->ResumeSortingLayer();
    }
    void ClickBall(eng::GameObject& ball) override {
        if (auto* b = ball.GetComponent<HotSellAirBall>()) b->OnClick();
    }
    // The event belongs to the ball, so the pointer must not be used after the ball is destroyed.
    PlainEvent* BallGone(eng::GameObject& ball) override {
        auto* b = ball.GetComponent<HotSellAirBall>();
        return b ? &b->onGone : nullptr;
    }
    bool IsHotSellPage(eng::GameObject& window) override { return window.GetComponent<HotSellPage>(); }
    PlainEvent* OfferInAnimComplete(eng::GameObject& window) override {
        HotSellPage1* offer = OfferOf(window);
        // Page, offer and animation are checked in turn, because each is reached through the one
        // before.
        HotSellPageAnim1* anim = offer ? offer->anim.Get() : nullptr;
        return anim ? &anim->inAnimComplete : nullptr;
    }
    eng::Button* FreeAcceptButton(eng::GameObject& window) override {
        HotSellPage1* offer = OfferOf(window);
        return offer ? offer->freeAcceptBtn.Get() : nullptr;
    }
};

}  // namespace

void WireTutorialHotSellAdapter() {
    TutorialSeams::Install<ITutorialHotSell>(std::make_shared<TutorialHotSellAdapter>());
}

}  // namespace game
