#pragma once
#include "game/tutorial/seams/ITutorialMainPage.h"

namespace game {

// Until the main page is wired: the reference screen (750 x 1334), positions through the main camera, no fitting.
class TutorialMainPageStandIn : public ITutorialMainPage {
public:
    eng::Vector2 WorldToLocalPos(eng::Vector3 worldPos) const override;
    float ScreenHeight() const override { return 1334; }
    void FitWordBoard(eng::GameObject&) override {}
};

}  // namespace game
