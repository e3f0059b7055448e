#pragma once
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/PathTween.h"

namespace game {

class ISkiHighGuest;
class SkiHighZoneCableCar;

// One seat of the cable car, running endlessly up the rising rope and down the falling one at constant speed. An
// open seat takes up to two riders at the bottom and sets them down at the top.
class SkiHighCableCarSeat : public eng::Component {
public:
    bool isSeatRising = true;
    // In the current leg's points: the next point to reach.
    int curPathPointIndex = 0;
    const std::vector<eng::Vector3>* _risePathPointPos = nullptr;
    const std::vector<eng::Vector3>* _fallPathPointPos = nullptr;
    std::array<ISkiHighGuest*, 2> sittingGuest{nullptr, nullptr};
    SkiHighZoneCableCar* _cableCarMgr = nullptr;
    bool isUnlocked = false;
    std::shared_ptr<eng::PathTween> _tweener;

    void Awake() override;
    void OnDestroy() override;
    void Init(SkiHighZoneCableCar* cableCar, const std::vector<eng::Vector3>* rise,
              const std::vector<eng::Vector3>* fall);
    void InitUnlock(bool unlocked);
    bool IsUnlocked() const { return isUnlocked; }
    eng::Vector3 GetSitLocalPosition() const { return {0, -1, 0}; }
    const std::vector<eng::Vector3>& GetPathPointList() const;
    static float GetTotalDistance(std::span<const eng::Vector3> points);
    // Restarts the current leg from where the seat is, heading for the point it was approaching.
    void ResetSpeed() { StartMove(); }
    void StartMove();
    // A rider whose scene went away leaves the seat.
    void DropGuest(ISkiHighGuest* guest);

    template <class V>
    void Reflect(V& v) {
        v("isSeatRising", isSeatRising);
        v("curPathPointIndex", curPathPointIndex);
    }

private:
    void MoveComplete();
    void TryReceiveOneGuest();
    void TryReleaseGuestAtTop();
    void OnHotSellStateChange(bool) { StartMove(); }
};

}  // namespace game
