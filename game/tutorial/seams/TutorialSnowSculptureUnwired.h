#pragma once
#include "game/core/util/LogUtil.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/tutorial/seams/ITutorialSnowSculpture.h"

namespace game {

// Until the sculpture hall is wired: no base and no window, so the tutorial finds nothing to point at.
class TutorialSnowSculptureUnwired : public ITutorialSnowSculpture {
public:
    eng::GameObject* GetSnowSculptureBaseById(int) override {
        LogUtil::LogErr("tutorial: the sculpture hall is not wired");
        return nullptr;
    }
    bool CanOpenHuntByBase(eng::GameObject&) override { return false; }
    void SetSortingLayerForTutorial(eng::GameObject&, const std::string&) override {}
    void ResumeSortingLayer(eng::GameObject&) override {}
    PlainEvent* BaseClickEvent(eng::GameObject&) override { return nullptr; }
    bool IsHuntStartWindow(eng::GameObject&) override { return false; }
    TutorialHuntStartButtons HuntStartButtons(eng::GameObject&) override { return {}; }
    void StopLayoutForTutorial(eng::GameObject&) override {}
};

template <>
struct TutorialUnwiredDefault<ITutorialSnowSculpture> {
    using type = TutorialSnowSculptureUnwired;
};

}  // namespace game
