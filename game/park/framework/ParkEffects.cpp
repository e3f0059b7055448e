/*
 * Holds the single effect service behind a function-local static, which is built on first use, so
 * a zone can call Get before anything has been installed. A reference from Get should not be kept
 * across a Set, which may destroy the service behind it.
 */
#include "game/park/framework/ParkEffects.h"

#include "game/park/framework/ParkEffectsUnwired.h"

namespace game {
namespace {

std::shared_ptr<IParkEffects>& Installed() {
    static std::shared_ptr<IParkEffects> effects = std::make_shared<ParkEffectsUnwired>();
    return effects;
}

}  // namespace

IParkEffects& ParkEffects::Get() { return *Installed(); }

void ParkEffects::Set(std::shared_ptr<IParkEffects> effects) {
    Installed() = effects ? std::move(effects) : std::make_shared<ParkEffectsUnwired>();
}

}  // namespace game
