#pragma once
#include "game/core/util/LogUtil.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/tutorial/seams/ITutorialSchoolBus.h"

namespace game {

// Until the school bus is wired: no bus comes (the callback hears null) and no window is the offer.
class TutorialSchoolBusUnwired : public ITutorialSchoolBus {
public:
    void StartSchoolGuestEventNowForTutorial(BusDone busStop) override {
        LogUtil::LogErr("tutorial: the school bus is not wired");
        if (busStop) busStop(nullptr);
    }
    void SetBusSortingLayer(eng::GameObject&, const std::string&) override {}
    void ResumeBusSortingLayer(eng::GameObject&) override {}
    void ClickBus(eng::GameObject&) override {}
    void SendBusAway(eng::GameObject&) override {}
    bool IsSchoolGuestAdWindow(eng::GameObject&) override { return false; }
    eng::Button* FreeButton(eng::GameObject&) override { return nullptr; }
};

template <>
struct TutorialUnwiredDefault<ITutorialSchoolBus> {
    using type = TutorialSchoolBusUnwired;
};

}  // namespace game
