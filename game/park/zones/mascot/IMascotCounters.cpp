/*
 * Holds the one shared set of mascot counters that callers reach through Get.
 */
#include "game/park/zones/mascot/IMascotCounters.h"

#include "game/park/zones/mascot/MascotCountersStandIn.h"

namespace game {
namespace {

std::shared_ptr<IMascotCounters>& Slot() {
    static std::shared_ptr<IMascotCounters> counters = std::make_shared<MascotCountersStandIn>();
    return counters;
}

}  // namespace

IMascotCounters& IMascotCounters::Get() { return *Slot(); }

// The replaced counters may be destroyed here, so a reference from Get should not be kept across
// this call.
void IMascotCounters::Set(std::shared_ptr<IMascotCounters> counters) {
    Slot() = counters ? std::move(counters) : std::make_shared<MascotCountersStandIn>();
}

}  // namespace game
