#pragma once
#include "game/core/events/EventTypes.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class Guest;

// A slope run or a hall entry: its earnings are stored at `store` (a guest of kind 60001 when there is none),
// the store's refresh event is raised and coins play at the guest, with their text only when asked. The amount
// stored.
BigNumber SettleStoredVisit(parkObjIdEnum store, Guest* guest, PlainEvent& stored, bool withText);

}  // namespace game
