/*
 * Lays a fixed grid of stand points over the area between four corner objects and lends the points
 * to guests who cannot join a line. A free point sits in preSetStandPos; entering moves it to
 * guestPosMap under the guest's name, and leaving moves it back through FreePoint. Guests leave
 * either by a random draw or by being taken out directly, and both ways drop the guest from
 * guestsInArea first. The points must be built before anyone enters, as an empty free list turns
 * each arrival away.
 */
#include "game/park/zones/ticket/GuestWaitingBuffer.h"

#include <algorithm>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/ticket/ITicketGuest.h"

namespace game {
namespace {

eng::Vector3 Lerp(eng::Vector3 a, eng::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// With n of 0 or 1 the answer is 0 without a draw, which lets the first insertion into a still
// empty list use index 0.
int RandomBelow(int n) { return n <= 1 ? 0 : eng::Random::Range(0, n); }

}  // namespace

void GuestWaitingBuffer::Start() { BuildStandPoints(); }

void GuestWaitingBuffer::BuildStandPoints() {
    if (built_) return;
    // Set before the corners are checked, so a build that fails on missing corners is not tried
    // again.
    built_ = true;
    if (bufferPointTs.size() < 4 || !bufferPointTs[0] || !bufferPointTs[1] || !bufferPointTs[2] ||
        !bufferPointTs[3]) {
        LogUtil::LogErr("GuestWaitingBuffer: four corners needed, the waiting area stays empty");
        return;
    }
    leftUpPointPos = bufferPointTs[0]->transform().position();
    rightUpPointPos = bufferPointTs[1]->transform().position();
    leftDownPointPos = bufferPointTs[2]->transform().position();
    rightDownPointPos = bufferPointTs[3]->transform().position();
    std::vector<eng::Vector3> grid;
    // Both loops include their end value, giving 11 x 11 = 121 points with the edges included. For
    // i = 5 and j = 10 the point is the middle of the lower edge.
    for (int i = 0; i <= kSteps; ++i) {
        const float across = static_cast<float>(i) / kSteps;
        const eng::Vector3 top = Lerp(leftUpPointPos, rightUpPointPos, across);
        const eng::Vector3 bottom = Lerp(leftDownPointPos, rightDownPointPos, across);
        for (int j = 0; j <= kSteps; ++j) grid.push_back(Lerp(top, bottom, static_cast<float>(j) / kSteps));
    }
    std::vector<eng::Vector3> shuffled;
    for (const auto& point : grid) {
        const int at = RandomBelow(static_cast<int>(shuffled.size()));
        shuffled.insert(shuffled.begin() + at, point);
    }
    preSetStandPos = std::move(shuffled);
    // An entry in either list uses up a free point, so neither can outgrow this reservation and
    // waiting guests cause no reallocation.
    guestsInArea.reserve(preSetStandPos.size());
    guestPosMap.reserve(preSetStandPos.size());
}

bool GuestWaitingBuffer::EnterAndGetStandPos(ITicketGuest* guest, eng::Vector3& pos) {
    if (preSetStandPos.empty() || !guest) {
        // A refused guest gets a zero position, so callers must test the result before using pos.
        pos = {};
        return false;
    }
    guestsInArea.push_back(guest);
    const auto at = static_cast<size_t>(RandomBelow(static_cast<int>(preSetStandPos.size())));
    pos = preSetStandPos[at];
    // The point leaves the free list at once, so the next arrival cannot draw it too.
    preSetStandPos.erase(preSetStandPos.begin() + static_cast<long>(at));
    Guest* who = guest->GetGuest();
    auto it = StandPointOf(who);
    if (it != guestPosMap.end())
        it->second = pos;
    else
        guestPosMap.emplace_back(who, pos);
    return true;
}

std::vector<std::pair<Guest*, eng::Vector3>>::iterator GuestWaitingBuffer::StandPointOf(Guest* who) {
    return std::find_if(guestPosMap.begin(), guestPosMap.end(), [who](const auto& entry) { return entry.first == who; });
}

void GuestWaitingBuffer::FreePoint(ITicketGuest* guest) {
    Guest* who = guest->GetGuest();
    auto it = StandPointOf(who);
    if (it == guestPosMap.end()) return;
    // The point is saved before its entry is overwritten by the last one. Filling the gap this way
    // avoids shifting the list, and its order does not matter because StandPointOf searches by
    // guest.
    preSetStandPos.push_back(it->second);
    *it = guestPosMap.back();
    guestPosMap.pop_back();
}

ITicketGuest* GuestWaitingBuffer::ReleaseOneGuest() {
    if (guestsInArea.empty()) return nullptr;
    const auto at = static_cast<size_t>(RandomBelow(static_cast<int>(guestsInArea.size())));
    ITicketGuest* guest = guestsInArea[at];
    guestsInArea.erase(guestsInArea.begin() + static_cast<long>(at));
    FreePoint(guest);
    return guest;
}

bool GuestWaitingBuffer::RemoveGuest(Guest* guest) {
    // The list holds ticket behaviours while the caller has a Guest, so the match goes through
    // GetGuest.
    auto it = std::find_if(guestsInArea.begin(), guestsInArea.end(),
                           [guest](ITicketGuest* waiting) { return waiting->GetGuest() == guest; });
    if (it == guestsInArea.end()) return false;
    ITicketGuest* waiting = *it;
    guestsInArea.erase(it);
    FreePoint(waiting);
    return true;
}

}  // namespace game
