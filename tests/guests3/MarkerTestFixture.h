#pragma once
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Delegate.h"
#include "engine/data/EngineTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/core/events/EventMgr.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/startup/GameTypes.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "tests/guests3/Guests3Fixture.h"

namespace guests3_test {

// Misbehaviour markers from the shipped template, in quarter-second frames, with the kinds the manager reports
// finished and the publicity it hands out recorded.
class MarkerTest : public Guests3Test {
protected:
    using Kind = game::GuestBehaviorEnum;

    void SetUp() override {
        Guests3Test::SetUp();
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        game::EventMgr::Instance().completeGuestBadBehaviour.AddListener(eng::Delegate<Kind, game::Guest*>::Static(
            "test", [this](Kind kind, game::Guest*) { finished.push_back(kind); }));
        game::GuestBadBehaviourMgr::Instance().SetPublicityHandler([this](eng::Vector3) { ++publicity; });
    }
    // Seconds until no marker runs, at most `limit`.
    float SecondsUntilDone(float limit = 60) {
        float run = 0;
        while (game::GuestBadBehaviourMgr::Instance().HasRunningBadBehaviour() && run < limit) {
            RunSeconds(kFrame);
            run += kFrame;
        }
        return run;
    }
    static float Praise() { return game::PraiseDataHandler::Instance().GetPraiseValue(); }

    std::vector<Kind> finished;
    int publicity = 0;
};

}  // namespace guests3_test
