#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/guests/Guest.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "tests/zones2/ParkBootFixture.h"

namespace guests2test {

// Real guests from the shipped templates on the shipped park, spawning stopped, with the named zones open and
// the named devices bought; a spawned guest's removal is counted.
class ParkGuestTest : public zones2test::ParkBootTest {
protected:
    void OpenAndBoot(std::initializer_list<game::parkObjIdEnum> zones,
                     std::initializer_list<game::parkObjIdEnum> devices) {
        for (game::parkObjIdEnum device : devices)
            game::DeviceDataHandler::Instance().GetDeviceStorage(device)->isUnlock = true;
        RestartWithOpen(zones);
        ASSERT_TRUE(RunUntil([] { return game::GuestGenMgr::instance != nullptr; }, 5));
        gen = game::GuestGenMgr::instance;
        gen->_canGenGuest = false;
        ASSERT_TRUE(RunUntil([&] { return !gen->_prefabList.empty(); }, 5));
    }
    game::Guest* Spawn(std::vector<game::GuestBehaviorEnum> itinerary, eng::Vector3 at) {
        game::GuestData data(60001);
        data.guestEventList = std::move(itinerary);
        game::Guest* guest = gen->GenOneGuest(data, at);
        if (guest)
            guest->guestRemoveEvent.AddListener(
                eng::Delegate<game::Guest*>::Static("gone", [this](game::Guest*) { ++gone; }));
        return guest;
    }

    // Records the guest's emoji moments, each with the itinerary entry running when it was raised.
    void RecordMoments(game::Guest* guest) {
        guest->guestMomentEvent.AddListener(
            eng::Delegate<game::GuestEmojiMoment>::Static("moments", [this, guest](game::GuestEmojiMoment m) {
                moments.push_back(m);
                entryAtMoment.push_back(guest->guestBehaviourMainCtrl->curBehaviour);
            }));
    }

    game::GuestGenMgr* gen = nullptr;
    int gone = 0;
    std::vector<game::GuestEmojiMoment> moments;
    std::vector<game::GuestBehaviorEnum> entryAtMoment;
};

}  // namespace guests2test
