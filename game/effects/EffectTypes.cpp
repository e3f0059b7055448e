/*
 * Ties effect component classes to the string names by which templates and scene files refer to
 * them. It is one flat run of calls, each pairing a type with a string spelled like the class; the
 * table itself lives in eng::TypeRegistry and nothing is kept here. The function has to run before
 * data that uses these names is loaded.
 */
#include "game/effects/EffectTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/effects/AgreementEffect.h"
#include "game/effects/AirplaneGetCoinEffect.h"
#include "game/effects/BiddingWaiterLight.h"
#include "game/effects/BuildingFiveStarEffect.h"
#include "game/effects/DeviceUpgradeTransformEffect.h"
#include "game/effects/EffectBase.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/EvaluationSystemUpgradeEffect.h"
#include "game/effects/TreasureHuntPassLevelViewCurAwardEffect.h"
#include "game/effects/FlagEffect.h"
#include "game/effects/FlyCoinOnUIEffect.h"
#include "game/effects/FlyHuntGameGainEffect.h"
#include "game/effects/FlyManyCoinEffect.h"
#include "game/effects/FlyObjEffect.h"
#include "game/effects/FlyPropertyImageEffect.h"
#include "game/effects/GetCoinTextEffect.h"
#include "game/effects/GetCoinTextEffect2.h"
#include "game/effects/GetPraiseStarEffect1.h"
#include "game/effects/GetPraiseStarEffect2.h"
#include "game/effects/GetPublicityAndAirplaneEffect.h"
#include "game/effects/GuardrailEffect.h"
#include "game/effects/HotSellCoinTextEffect.h"
#include "game/effects/HotSellFullScreenSnowEffect.h"
#include "game/effects/HotSellGuestCoinEffect.h"
#include "game/effects/HotSellTopBeltEffect.h"
#include "game/effects/LittleFlickerStar.h"
#include "game/effects/ReducePraiseValueTextEffect.h"
#include "game/effects/RightBottomButtonShowEffect.h"
#include "game/effects/ShowTextEffect.h"
#include "game/effects/SkiFallSnowEffect.h"
#include "game/effects/SkiTrailEffect.h"
#include "game/effects/UIHoppingEffect.h"
#include "game/effects/UnlockDeviceDropEffect.h"
#include "game/effects/ZoneUnlockEffect.h"

namespace game {

// The string is the contract with the data, not the C++ name: a class can be renamed freely while
// its string stays, but a changed string cuts off templates that still hold the old one. A new
// effect takes two edits, its include above and its line below.
void RegisterEffectTypes() {
    using eng::TypeRegistry;
    // The manager goes through the same call as the effects, so it can be named in data too.
    TypeRegistry::Register<EffectMgr>("EffectMgr");
    TypeRegistry::Register<EffectBase>("EffectBase");
    // The digit is part of the name and tells two separate types apart. The compiler doesn't check
    // a string against its type, so a swapped pair would build and only show up as the wrong
    // component in a template.
    TypeRegistry::Register<GetCoinTextEffect>("GetCoinTextEffect");
    TypeRegistry::Register<GetCoinTextEffect2>("GetCoinTextEffect2");
    TypeRegistry::Register<AirplaneGetCoinEffect>("AirplaneGetCoinEffect");
    TypeRegistry::Register<FlyCoinOnUIEffect>("FlyCoinOnUIEffect");
    TypeRegistry::Register<FlyManyCoinEffect>("FlyManyCoinEffect");
    TypeRegistry::Register<ZoneUnlockEffect>("ZoneUnlockEffect");
    TypeRegistry::Register<GuardrailEffect>("GuardrailEffect");
    // FlagEffect derives straight from eng::Component, not from EffectComponent, so being listed
    // here doesn't imply the shared effect base.
    TypeRegistry::Register<FlagEffect>("FlagEffect");
    TypeRegistry::Register<UnlockDeviceDropEffect>("UnlockDeviceDropEffect");
    TypeRegistry::Register<DeviceUpgradeTransformEffect>("DeviceUpgradeTransformEffect");
    TypeRegistry::Register<HotSellGuestCoinEffect>("HotSellGuestCoinEffect");
    TypeRegistry::Register<HotSellCoinTextEffect>("HotSellCoinTextEffect");
    TypeRegistry::Register<HotSellFullScreenSnowEffect>("HotSellFullScreenSnowEffect");
    TypeRegistry::Register<HotSellTopBeltEffect>("HotSellTopBeltEffect");
    TypeRegistry::Register<GetPraiseStarEffect1>("GetPraiseStarEffect1");
    TypeRegistry::Register<GetPraiseStarEffect2>("GetPraiseStarEffect2");
    TypeRegistry::Register<ReducePraiseValueTextEffect>("ReducePraiseValueTextEffect");
    TypeRegistry::Register<EvaluationSystemUpgradeEffect>("EvaluationSystemUpgradeEffect");
    TypeRegistry::Register<TreasureHuntPassLevelViewCurAwardEffect>("TreasureHuntPassLevelViewCurAwardEffect");
    TypeRegistry::Register<BuildingFiveStarEffect>("BuildingFiveStarEffect");
    TypeRegistry::Register<FlyObjEffect>("FlyObjEffect");
    TypeRegistry::Register<FlyPropertyImageEffect>("FlyPropertyImageEffect");
    TypeRegistry::Register<FlyHuntGameGainEffect>("FlyHuntGameGainEffect");
    TypeRegistry::Register<GetPublicityAndAirplaneEffect>("GetPublicityAndAirplaneEffect");
    TypeRegistry::Register<SkiTrailEffect>("SkiTrailEffect");
    TypeRegistry::Register<SkiFallSnowEffect>("SkiFallSnowEffect");
    TypeRegistry::Register<AgreementEffect>("AgreementEffect");
    // This name and LittleFlickerStar lack the Effect ending, so the strings can't be built by a
    // suffix rule; copy the class name as it stands.
    TypeRegistry::Register<BiddingWaiterLight>("BiddingWaiterLight");
    TypeRegistry::Register<RightBottomButtonShowEffect>("RightBottomButtonShowEffect");
    TypeRegistry::Register<LittleFlickerStar>("LittleFlickerStar");
    TypeRegistry::Register<ShowTextEffect>("ShowTextEffect");
    TypeRegistry::Register<UIHoppingEffect>("UIHoppingEffect");
}

}  // namespace game
