/*
 * Keeps the services object the bubble code calls. Get puts the do-nothing base in place when none
 * is installed, so callers get a usable reference; setting null brings that base back.
 */
#include "game/features/events/IBubbleEventServices.h"

#include "engine/core/Singleton.h"

namespace game {

namespace {

struct Holder {
    std::shared_ptr<IBubbleEventServices> services;
};

Holder& Held() { return eng::SingletonInstance<Holder>(); }

}  // namespace

IBubbleEventServices& BubbleEventServices::Get() {
    Holder& holder = Held();
    if (!holder.services) holder.services = std::make_shared<IBubbleEventServices>();
    return *holder.services;
}

void BubbleEventServices::Set(std::shared_ptr<IBubbleEventServices> services) { Held().services = std::move(services); }

}  // namespace game
