#include "game/features/orders/collections/GuestBurst.h"

#include "engine/core/Singleton.h"
#include "game/core/util/LogUtil.h"

namespace game {

namespace {

// Before start-up has installed the spawner (a tool, a test without one): a card's burst brings no guest.
class NoSpawner : public IGuestBurst {
public:
    void GenerateGuestsByFunctionCard(int count) override {
        LogUtil::LogErr("no guest spawner for a burst of " + std::to_string(count));
    }
};

struct Holder {
    std::shared_ptr<IGuestBurst> burst = std::make_shared<NoSpawner>();
};

}  // namespace

IGuestBurst& GuestBurst::Get() { return *eng::SingletonInstance<Holder>().burst; }

void GuestBurst::Install(std::shared_ptr<IGuestBurst> burst) {
    eng::SingletonInstance<Holder>().burst = burst ? std::move(burst) : std::make_shared<NoSpawner>();
}

}  // namespace game
