/*
 * Connects the school-bus tutorial to the bus feature and its offer window. The tutorial gets the
 * bus as a plain game object from the start callback and hands it back in later calls, where the
 * SchoolBus component is looked up again. The adapter therefore stores nothing, and an object
 * without the expected component is ignored or gives null.
 */
#include "game/startup/TutorialSchoolBusAdapter.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/features/events/schoolbus/SchoolBus.h"
#include "game/features/events/schoolbus/SchoolGuestAdWindow.h"
#include "game/tutorial/seams/TutorialSchoolBusUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

class TutorialSchoolBusAdapter : public ITutorialSchoolBus {
public:
    // The lambda keeps its own copy of busStop, since it may run after this call has returned. A
    // null bus is passed on as a null object, and an empty busStop is skipped.
    void StartSchoolGuestEventNowForTutorial(BusDone busStop) override {
        SchoolGuestMgr::Instance().StartSchoolGuestEventNowForTutorial([busStop](SchoolBus* bus) {
            if (busStop) busStop(bus ? &bus->gameObject() : nullptr);
        });
    }
    void SetBusSortingLayer(eng::GameObject& bus, const std::string& layer) override {
        if (auto* b = bus.GetComponent<SchoolBus>()) b->SetSortingLayer(layer);
    }
    void ResumeBusSortingLayer(eng::GameObject& bus) override {
        if (auto* b = bus.GetComponent<SchoolBus>()) b->ResumeSortingLayer();
    }
    void ClickBus(eng::GameObject& bus) override {
        if (auto* b = bus.GetComponent<SchoolBus>()) b->OnClick();
    }
    // Sending the bus away takes the same path as refusing it, through OnRefuse.
    void SendBusAway(eng::GameObject& bus) override {
        if (auto* b = bus.GetComponent<SchoolBus>()) b->OnRefuse();
    }
    bool IsSchoolGuestAdWindow(eng::GameObject& window) override {
        return window.GetComponent<SchoolGuestAdWindow>();
    }
    eng::Button* FreeButton(eng::GameObject& window) override {
        auto* offer = window.GetComponent<SchoolGuestAdWindow>();
        return offer ? offer->freeButton.Get() : nullptr;
    }
};

}  // namespace

void WireTutorialSchoolBusAdapter() {
    TutorialSeams::Install<ITutorialSchoolBus>(std::make_shared<TutorialSchoolBusAdapter>());
}

}  // namespace game
