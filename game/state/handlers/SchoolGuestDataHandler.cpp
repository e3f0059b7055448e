/*
 * Keeps the school bus's state in two places: the free bus and the release count in the park
 * record, today's ad count in the daily counts. Using up the free bus is the one change here that
 * asks for a save itself.
 */
#include "game/state/handlers/SchoolGuestDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/DailyCount.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

SchoolGuestDataHandler& SchoolGuestDataHandler::Instance() {
    return eng::SingletonInstance<SchoolGuestDataHandler>();
}

void SchoolGuestDataHandler::UseFreeSchoolGuest() {
    _storage->isUsedFreeSchoolGuestTime = true;
    MainDataHandler::SaveLocalData();
}

void SchoolGuestDataHandler::StartSchoolBusEvent() {
    // Counted first, so a listener of the release event already reads the new total.
    AddSchoolGuestSuccTime();
    EventMgr::Instance().schoolBusReleasePeople.Invoke();
}

int SchoolGuestDataHandler::GetSchoolGuestAdTimesToday() const {
    return DailyCount::Get(EveryDayStorageKey::schoolGuestAdTimes, 0);
}

void SchoolGuestDataHandler::AddSchoolGuestAdTimesToday() {
    DailyCount::Set(EveryDayStorageKey::schoolGuestAdTimes, GetSchoolGuestAdTimesToday() + 1);
}

}  // namespace game
