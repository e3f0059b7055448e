#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/data/RefField.h"

namespace game {

class Guest;
class ITicketGuest;

// The ticket office's waiting area: 121 stand points spread over its four corners, handed out at random.
class GuestWaitingBuffer : public eng::Component {
public:
    static constexpr int kSteps = 10;

    // Upper left, upper right, lower left, lower right.
    std::vector<eng::Ref<eng::GameObject>> bufferPointTs;
    eng::Vector3 leftUpPointPos, rightUpPointPos, leftDownPointPos, rightDownPointPos;
    std::vector<ITicketGuest*> guestsInArea;
    std::vector<eng::Vector3> preSetStandPos;
    // Each waiting guest's stand point; both lists have room for every point from the build on.
    std::vector<std::pair<Guest*, eng::Vector3>> guestPosMap;

    void Start() override;
    // Reads the corners and builds the shuffled stand points (once, when it starts).
    void BuildStandPoints();
    bool EnterAndGetStandPos(ITicketGuest* guest, eng::Vector3& pos);
    // A random waiting guest, its point freed; null when nobody waits.
    ITicketGuest* ReleaseOneGuest();
    // Takes a guest out without handing it on; false when it is not waiting.
    bool RemoveGuest(Guest* guest);
    int WaitingNum() const { return static_cast<int>(guestsInArea.size()); }

    template <class V>
    void Reflect(V& v) {
        v("bufferPointTs", bufferPointTs);
    }

private:
    void FreePoint(ITicketGuest* guest);
    bool built_ = false;
    std::vector<std::pair<Guest*, eng::Vector3>>::iterator StandPointOf(Guest* who);
};

}  // namespace game
