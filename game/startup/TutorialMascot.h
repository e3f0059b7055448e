#pragma once
#include "game/tutorial/seams/ITutorialMascot.h"

namespace game {

// The mascot tutorial's hold on the park's mascot; every call without a mascot does nothing.
class TutorialMascot : public ITutorialMascot {
public:
    bool Exists() override;
    eng::Vector3 Position() override;
    PlainEvent* OnClick() override;
    void SetCanClick(bool canClick) override;
    void SetRemainClickChanceForTutorial(int count) override;
    void SetSortingLayer(const std::string& layer) override;
    void ResetSortingLayer() override;
};

}  // namespace game
