#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tweener.h"

namespace game {

class ISkiLowGuest;
class SkiLowZoneBelt;

// One moving place of a belt: it runs straight from the belt's foot to its top and back to the foot at once,
// taking at most one guest each trip, at the belt's speed (faster during a hot sell).
class SkiLowZoneBeltItem : public eng::Component {
public:
    eng::Vector3 startPoint;
    eng::Vector3 endPoint;
    std::shared_ptr<eng::Tweener<eng::Vector3>> _tweener;
    bool isUnlocked = false;
    ISkiLowGuest* guest = nullptr;
    SkiLowZoneBelt* _belt = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Init(eng::Vector3 start, eng::Vector3 end, SkiLowZoneBelt* belt);
    // Open places are drawn opaque, closed ones fully transparent; both keep moving.
    void InitUnlock(bool unlocked);
    // Restarts the move from where the place is, at the present speed.
    void StartMove();
    void ResetSpeed() { StartMove(); }
    void TryReceiveGuest();
    float GetMoveDuration() const;
    float GetSpeed() const;
    // A guest whose scene went away leaves the place.
    void DropGuest(ISkiLowGuest* g);

    template <class V>
    void Reflect(V&) {}

private:
    void MoveComplete();
    void OnHotSellStateChange(bool) { StartMove(); }
};

}  // namespace game
