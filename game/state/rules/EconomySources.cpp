/*
 * Gives the economy rules replaceable sources for the park's guest limit and for snow sculptures.
 * One shared Holder starts with defaults, so both getters work before anything is set. The default
 * guest limit comes from the property manager, and the default sculpture source reports none.
 */
#include "game/state/rules/EconomySources.h"

#include "engine/core/Singleton.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {

namespace {

class PropertySources : public IEconomySources {
public:
    int GetParkMaxGuestNum() const override {
        return GamePropertyMgr::Instance().TryGetPropertyValue(parkObjIdEnum::None,
                                                               PropertyIdEnum::PublicParkContainGuestNum, 1);
    }
};

class NoSculptureSources : public ISnowSculptureSources {
public:
    std::optional<int> GetSnowSculptureIdOnBase(int) const override { return std::nullopt; }
    int GetCurShowSnowSculptureNum() const override { return 0; }
    float GetCurShowSnowSculptureProfit() const override { return 0; }
};

struct Holder {
    std::shared_ptr<IEconomySources> sources = std::make_shared<PropertySources>();
    std::shared_ptr<ISnowSculptureSources> sculptures = std::make_shared<NoSculptureSources>();
};

}  // namespace

// Returns a reference without sharing ownership, so it must not be kept across a later Set, which
// can destroy the object behind it.
const IEconomySources& EconomySources::Get() {
    return *eng::SingletonInstance<Holder>().sources;
}

void EconomySources::Set(std::shared_ptr<IEconomySources> sources) {
    // Passing null puts the default back, so the getter's dereference stays valid.
    eng::SingletonInstance<Holder>().sources = sources ? std::move(sources) : std::make_shared<PropertySources>();
}

const ISnowSculptureSources& EconomySources::GetSnowSculptures() {
    return *eng::SingletonInstance<Holder>().sculptures;
}

void EconomySources::SetSnowSculptures(std::shared_ptr<ISnowSculptureSources> sources) {
    eng::SingletonInstance<Holder>().sculptures =
        sources ? std::move(sources) : std::make_shared<NoSculptureSources>();
}

}  // namespace game
