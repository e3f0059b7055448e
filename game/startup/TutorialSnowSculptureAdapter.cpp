/*
 * Lets the sculpture tutorial find a sculpture base, bring it forward, listen for its click and
 * reach the buttons of the hunt's start window. The tutorial first gets a base by id and then
 * passes its game object to the other calls, which look up the device component again. Nothing is
 * stored between calls, and a missing hall, base or window gives null, false, an empty result or
 * no action.
 */
#include "game/startup/TutorialSnowSculptureAdapter.h"

#include <memory>

#include "game/park/zones/snowsculpture/SnowSculptureBaseDevice.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/tutorial/seams/TutorialSnowSculptureUnwired.h"

namespace game {
namespace {

// Null for an object that is not a sculpture base, so each caller tests the result.
SnowSculptureBaseDevice* BaseOf(eng::GameObject& base) { return base.GetComponent<SnowSculptureBaseDevice>(); }

class TutorialSnowSculptureAdapter : public ITutorialSnowSculpture {
public:
    eng::GameObject* GetSnowSculptureBaseById(int id) override {
        SnowSculptureZoneMgr* hall = SnowSculptureZoneMgr::instance;
        SnowSculptureBaseDevice* base = hall ? hall->GetSnowSculptureBaseById(id) : nullptr;
        return base ? &base->gameObject() : nullptr;
    }
    // True only for an unlocked base whose curSnowSculptureId is -1; an unlocked base with the
    // value 5 gives false. The device test comes first because the other two read its fields.
    bool CanOpenHuntByBase(eng::GameObject& base) override {
        SnowSculptureBaseDevice* device = BaseOf(base);
        return device && DeviceDataHandler::Instance().IsDeviceUnlock(device->snowSculptureBaseId) &&
               device->curSnowSculptureId == -1;
    }
    void SetSortingLayerForTutorial(eng::GameObject& base, const std::string& layer) override {
        if (SnowSculptureBaseDevice* device = BaseOf(base)) device->SetSortingLayerForTutorial(layer);
    }
    void ResumeSortingLayer(eng::GameObject& base) override {
        if (SnowSculptureBaseDevice* device = BaseOf(base)) device->ResumeSortingLayer();
    }
    // Points into the device itself, so it is valid only while that device exists.
    PlainEvent* BaseClickEvent(eng::GameObject& base) override {
        SnowSculptureBaseDevice* device = BaseOf(base);
        return device ? &device->onClick : nullptr;
    }
    bool IsHuntStartWindow(eng::GameObject& window) override { return window.GetComponent<GoTreasureHuntWindow>(); }
    TutorialHuntStartButtons HuntStartButtons(eng::GameObject& window) override {
        auto* start = window.GetComponent<GoTreasureHuntWindow>();
        if (!start) return {};
        // Filled by position: sculpture button, go button, close button. Any of them can be null
        // if the window has it unset.
        return {start->snowSculptureBtn.Get(), start->funcGoBtn.Get(), start->closeBtn.Get()};
    }
    void StopLayoutForTutorial(eng::GameObject& window) override {
        if (auto* start = window.GetComponent<GoTreasureHuntWindow>()) start->StopLayoutForTutorial();
    }
};

}  // namespace

void WireTutorialSnowSculptureAdapter() {
    TutorialSeams::Install<ITutorialSnowSculpture>(std::make_shared<TutorialSnowSculptureAdapter>());
}

}  // namespace game
