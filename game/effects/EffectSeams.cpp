#include "game/effects/EffectSeams.h"

#include "engine/core/Registry.h"

namespace game {
namespace {

struct Wiring {
    std::shared_ptr<IEffectMainPage> mainPage;
    std::shared_ptr<IEffectPark> park;
};

Wiring& Current() {
    static Wiring* wiring = [] {
        auto* w = new Wiring;
        eng::Registry::Add([w] { *w = Wiring{}; });
        return w;
    }();
    if (!wiring->mainPage) wiring->mainPage = std::make_shared<EffectMainPageStandIn>();
    if (!wiring->park) wiring->park = std::make_shared<EffectParkStandIn>();
    return *wiring;
}

}  // namespace

IEffectMainPage& EffectSeams::MainPage() { return *Current().mainPage; }
IEffectPark& EffectSeams::Park() { return *Current().park; }
void EffectSeams::WireMainPage(std::shared_ptr<IEffectMainPage> mainPage) { Current().mainPage = std::move(mainPage); }
void EffectSeams::WirePark(std::shared_ptr<IEffectPark> park) { Current().park = std::move(park); }

EffectMainPageStandIn* EffectSeams::MainPageStandIn() {
    return dynamic_cast<EffectMainPageStandIn*>(Current().mainPage.get());
}

EffectParkStandIn* EffectSeams::ParkStandIn() { return dynamic_cast<EffectParkStandIn*>(Current().park.get()); }

}  // namespace game
