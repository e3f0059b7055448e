/*
 * Makes the fish jump again and again at random spots. Start launches a routine that calls Jump,
 * which plays one jump through OrdersServices and returns the wait before the next; the routine
 * ends when the component is gone.
 */
#include "game/features/orders/materials/FishAni.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/features/orders/OrdersServices.h"

namespace game {

namespace {

constexpr std::array<eng::Vector3, 5> kSpots{{{2.4f, -0.8f, 0}, {0.5f, -0.8f, 0}, {-1.6f, -0.7f, 0},
                                              {-2.35f, 0.55f, 0}, {-2.35f, 1.55f, 0}}};

}  // namespace

void FishAni::Start() {
    StartRoutine([self = eng::Ref<FishAni>(this)](int step) {
        FishAni* fish = self.Get();
        return fish ? fish->Jump(step) : eng::Wait::Done();
    });
}

eng::Wait FishAni::Jump(int step) {
    // The first step only waits, so the fish doesn't jump the moment it appears.
    if (step > 0) {
        // The upper bound is exclusive, so five spots give indexes 0 to 4.
        const eng::Vector3 spot = kSpots[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(kSpots.size())))];
        OrdersServices::Get().PlayFishJump(spot, &transform(), eng::Random::Range(0, 2), nullptr);
    }
    return eng::Wait::Seconds(kInterval);
}

}  // namespace game
